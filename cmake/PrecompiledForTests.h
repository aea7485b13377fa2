// What nearly every test file reads; it brings in most of the standard library too.
#define GTEST_HAS_PTHREAD 1  // As the package defines it on the command line.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include <coroutine>
#include <filesystem>
#include <ranges>
#include <span>
