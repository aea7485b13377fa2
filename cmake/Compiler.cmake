# Language settings, warnings, and everything that keeps builds quick.

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The game's formulas rely on wrapping integers and on floats evaluated exactly as written.
if(TACTICS_SHARED)
  set(position_flag -fPIC)
  set(TACTICS_LIBRARY_TYPE SHARED)
  # A library's new build relinks no program that uses it: the dynamic linker finds the new one.
  set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
else()
  set(position_flag -fPIE)
  set(TACTICS_LIBRARY_TYPE STATIC)
endif()
set(language_flags -std=c++20 -fwrapv -ffp-contract=off ${position_flag} -pthread ${TACTICS_FLAGS})
add_compile_options(${language_flags} -Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers)
add_link_options(${TACTICS_FLAGS} -pthread)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 sees overlaps and uninitialised reads inside std::string and std::optional that are not there.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Paths are made relative, so that a second checkout builds from the first one's cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# CMake's own precompiled header holds its build folder's path, which defeats the compiler cache. Ours has
# third-party headers only and lies in the user's cache folder, under a hash of all that went into it.
function(precompile_header out header)
  set(${out} "" PARENT_SCOPE)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})

  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${language_flags} -x c++-header -E ${header} -P
                  OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
  string(SHA1 key "${text} ${CMAKE_CXX_COMPILER_VERSION} ${language_flags}")
  if(DEFINED ENV{XDG_CACHE_HOME})
    set(folder $ENV{XDG_CACHE_HOME}/tactics/${key})
  else()
    set(folder $ENV{HOME}/.cache/tactics/${key})
  endif()

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  if(NOT EXISTS ${folder}/headers.pch)
    file(COPY_FILE ${header} ${folder}/headers.h)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${language_flags} -x c++-header -Xclang -fno-pch-timestamp
                            -fpch-instantiate-templates ${folder}/headers.h -o ${folder}/headers.pch
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  # Configure again, and so make it again, when someone empties the cache folder.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/headers.pch)
  set(${out} "SHELL:-include-pch ${folder}/headers.pch" PARENT_SCOPE)
  set(${out}_FILE ${folder}/headers.pch PARENT_SCOPE)
endfunction()

# With TACTICS_GAME_HEADER, the game's own common headers (those that HEADER includes) are precompiled too,
# once per build folder and again whenever one of them changes, on top of the third-party header BASE (a result
# of precompile_header). Then OUT is the option that gives it to a target, and use_game_header(OUT TARGET...)
# gives it.
function(precompile_game_header out name base header)
  set(${out} "" PARENT_SCOPE)
  if(NOT TACTICS_GAME_HEADER OR NOT ${base}_FILE)
    return()
  endif()
  set(output ${PROJECT_BINARY_DIR}/precompiled/${name}.pch)
  set(flags ${language_flags} -I${PROJECT_SOURCE_DIR}/src -I${PROJECT_BINARY_DIR}/generated)
  add_custom_command(
    OUTPUT ${output} ${output}.sum
    COMMAND ${CMAKE_COMMAND} -DCOMPILER=${CMAKE_CXX_COMPILER} "-DFLAGS=${flags}" -DBASE=${${base}_FILE}
            -DHEADER=${header} -DOUTPUT=${output} -P ${PROJECT_SOURCE_DIR}/cmake/PrecompileProject.cmake
    DEPENDS ${header} ${${base}_FILE} ${PROJECT_SOURCE_DIR}/cmake/PrecompileProject.cmake
    DEPFILE ${output}.d
    COMMENT "Precompiling our headers for ${name}"
    VERBATIM)
  add_custom_target(${name}_precompiled DEPENDS ${output} ${output}.sum)
  set(${out} "SHELL:-include-pch ${output}" PARENT_SCOPE)
  set(${out}_TARGET ${name}_precompiled PARENT_SCOPE)
endfunction()

# Gives the targets the game's precompiled header in place of the third-party one that it is chained on.
macro(use_game_header header)
  if(${header})
    foreach(target ${ARGN})
      get_target_property(options ${target} COMPILE_OPTIONS)
      list(REMOVE_ITEM options ${PRECOMPILED_HEADER} ${PRECOMPILED_TEST_HEADER})
      set_property(TARGET ${target} PROPERTY COMPILE_OPTIONS ${options} ${${header}})
      add_dependencies(${target} ${${header}_TARGET})
    endforeach()
  endif()
endmacro()

precompile_header(PRECOMPILED_HEADER ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
precompile_game_header(GAME_HEADER game PRECOMPILED_HEADER ${CMAKE_CURRENT_LIST_DIR}/PrecompiledForGame.h)
precompile_game_header(RULES_HEADER rules PRECOMPILED_HEADER ${CMAKE_CURRENT_LIST_DIR}/PrecompiledForRules.h)
