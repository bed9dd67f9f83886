find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(Wrapped REQUIRED IMPORTED_TARGET sdl2 SDL2_image openal glesv2 egl sndfile harfbuzz sqlite3 libcurl
                  libzstd)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)
