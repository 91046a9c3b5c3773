set(ZAZODI_CHECKS "" CACHE STRING "Run-time checks: traps, address, thread or none")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs, libraries and artwork share one folder, as they do when shipped.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

include_directories(${PROJECT_SOURCE_DIR})

# Pixels must come out the same on every build, so multiplications and additions are never fused.
add_compile_options(-O2 -g1 -ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)

if(WIN32)
    enable_language(RC)
    add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0A00)
    add_link_options(-static)
    link_libraries(comctl32 comdlg32 imm32 ole32 oleaut32 shell32 shlwapi uuid winmm)
endif()

if(ZAZODI_CHECKS STREQUAL "traps")
    add_compile_options(-O1 -fsanitize=undefined -fsanitize-undefined-trap-on-error -D_GLIBCXX_ASSERTIONS)
elseif(ZAZODI_CHECKS STREQUAL "address")
    add_compile_options(-O1 -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
elseif(ZAZODI_CHECKS STREQUAL "thread")
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()

find_library(ZLIB_ARCHIVE libz.a REQUIRED)
add_library(zlib INTERFACE)
target_link_libraries(zlib INTERFACE ${ZLIB_ARCHIVE})

# Debian's own interpreter comes first: it is the one that sees the packaged modules.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)
