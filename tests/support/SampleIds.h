#pragma once

/// The rows of the sample game that tests name, as docs/sample.md lists them.
namespace sample {

// Heroes.
inline constexpr int kBram = 10000001;
inline constexpr int kWren = 10000002;
inline constexpr int kIsolde = 10000003;
inline constexpr int kTomas = 10000004;
inline constexpr int kPike = 10000005;

// Their weapons: the first that each brings, and the second, which the road of a watch also lends.
inline constexpr int kWatchmansSword = 40000101;
inline constexpr int kDawnbreaker = 40000102;
inline constexpr int kStarlingBow = 40000202;

// Enemies.
inline constexpr int kImp = 10100001;
inline constexpr int kArcher = 10100002;
inline constexpr int kHexer = 10100003;
inline constexpr int kBrute = 10100004;
inline constexpr int kWarden = 10100005;

// Field objects.
inline constexpr int kRock = 51000005;
inline constexpr int kTrap = 50000001;

// The Lower Valley, and its first stage.
inline constexpr int kValley = 20001000;
inline constexpr int kMillpond = 21001001;
inline constexpr int kFirstStage = kMillpond;

/// The first whetstone, which gives gear experience.
inline constexpr int kWhetstone = 43200100;

}  // namespace sample
