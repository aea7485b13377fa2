# Third-party libraries. The Debian packages that provide them are listed in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Protobuf REQUIRED)
find_package(ZLIB REQUIRED)

# These are linked by name: their headers are on the system path, and the flags that their package files add
# would not match the precompiled header.
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer)
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(SQLITE REQUIRED sqlite3)
pkg_check_modules(PCRE2 REQUIRED libpcre2-8)
pkg_check_modules(UTF8PROC REQUIRED libutf8proc)
