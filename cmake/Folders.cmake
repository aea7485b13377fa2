# Adds every subfolder that lists its sources in a CMakeLists.txt.
function(add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# One library of src/, which may include the layers named after it and whatever those may include.
function(add_layer name)
  add_library(${name} ${TACTICS_LIBRARY_TYPE})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${PRECOMPILED_HEADER})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
