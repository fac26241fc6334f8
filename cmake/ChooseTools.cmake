# Runs before project(), while the compiler can still be chosen.
if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(VELT_CLANG NAMES clang++-16 clang++-17 clang++-18 clang++-19 clang++-20 clang++)
    if(VELT_CLANG)
        set(CMAKE_CXX_COMPILER ${VELT_CLANG})
    endif()
endif()

find_program(VELT_CCACHE ccache)
if(VELT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Relative paths let several checkouts share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${VELT_CCACHE})
endif()
