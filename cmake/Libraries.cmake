find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every layer may use.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)
target_compile_definitions(common_libraries INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine's source files and the baker may use.
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 x11 glesv2 freetype2 harfbuzz stb openal imgui libcrypto libcurl libzip)
add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE PkgConfig::PLATFORM)
target_link_options(platform_libraries INTERFACE LINKER:--as-needed)
