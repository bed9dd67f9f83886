set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

option(DRIFTSHOT_SANITIZE "Build under the address and undefined-behaviour sanitizers" OFF)
set(DRIFTSHOT_ENGINE_OPTIONS "" CACHE STRING "Options for the engine alone, such as -O2 in a debug build")

# Templates name only the settings that differ from their defaults, hence no missing-field warning.
# Fused multiply-adds would round damage differently from one processor to the next.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=mold)
# When it optimises, g++ 12 sees overflows and overlaps inside std::string that are not there.
add_compile_options("$<$<CONFIG:Release>:-Wno-restrict;-Wno-stringop-overflow>")

if(DRIFTSHOT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# What nearly every file includes, compiled once.
set(DRIFTSHOT_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <numeric> <optional> <ranges> <set>
    <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <nlohmann/json_fwd.hpp>)

# Lists every source file below a folder.
function(driftshot_sources result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${files} PARENT_SCOPE)
endfunction()
