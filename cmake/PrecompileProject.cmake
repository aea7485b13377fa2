# Makes a precompiled header of the game's own headers, chained on the third-party one, and beside it the
# checksum that the compiler cache reads in its place. The header holds this checkout's paths; the checksum
# holds only what went into it, so that another checkout with the same headers shares the cached objects.
#
# cmake -DCOMPILER=... -DFLAGS=a;b -DBASE=third-party.pch -DHEADER=... -DOUTPUT=x.pch -P PrecompileProject.cmake

set(command ${COMPILER} ${FLAGS} -include-pch ${BASE} -x c++-header ${HEADER})
execute_process(COMMAND ${command} -Xclang -fno-pch-timestamp -fpch-instantiate-templates -MD -MF ${OUTPUT}.d
                        -MT ${OUTPUT} -o ${OUTPUT}.part
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${command} -E -P OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)

# The third-party header lies in a folder named after the hash of all that went into it.
cmake_path(GET BASE PARENT_PATH base_folder)
cmake_path(GET base_folder FILENAME base_key)
list(FILTER FLAGS EXCLUDE REGEX "^-I")
string(SHA1 sum "${text} ${base_key} ${FLAGS}")

file(RENAME ${OUTPUT}.part ${OUTPUT})
file(WRITE ${OUTPUT}.sum "${sum}\n")
