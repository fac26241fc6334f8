find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What every layer may include.
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
add_library(vocabulary INTERFACE)
target_link_libraries(vocabulary INTERFACE
    glm::glm fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(vocabulary INTERFACE GLM_FORCE_CTOR_INIT)

# What only the engine includes, and only in its private files.
find_package(SDL2 REQUIRED)
find_package(SDL2_image REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(TinyGLTF REQUIRED)
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile ogg)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(platform_libraries INTERFACE
    SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf PkgConfig::VORBIS TinyGLTF::TinyGLTF
    CURL::libcurl ZLIB::ZLIB PkgConfig::GLES PkgConfig::BULLET Recast Detour)
