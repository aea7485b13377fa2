#pragma once

#include <string>
#include <string_view>

/// Small values that outlast the run, in one file of the data folder. A key holds one value of one type;
/// asking for another type gives the fallback. A damaged file is reported, to the player too, and set aside
/// under another name; where it cannot be, the first use throws `IoError` and the file stays as it is.
namespace engine::PlayerPrefs {

inline constexpr char kFileName[] = "preferences.json";

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
/// Reads the file now rather than at the first use, so that a damaged one that cannot be set aside stops the
/// start. Throws `IoError`.
void Load();
/// For a value that the game cannot use, such as an identity of the wrong type: the file is set aside as a
/// damaged one is, and every value is forgotten. Throws `IoError` when the file cannot be set aside.
void SetAsideAsDamaged(std::string_view why);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Replaces the file in one step, if anything has changed. Quitting saves too. Throws `IoError`.
void Save();

}  // namespace engine::PlayerPrefs
