# Every library is a Debian 12 package installed by scripts/setup.sh.
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Debian's Bullet CMake config file points at paths that do not exist: use pkg-config.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# The window's picture: OpenGL 3.3 through libepoxy's loader, text through SDL2_ttf,
# screenshots through libpng, the developer console through Dear ImGui (Debian builds
# its SDL2 and OpenGL 3 backends into the same static library).
find_package(SDL2_ttf REQUIRED)
find_package(PNG REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
