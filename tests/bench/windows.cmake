# The window timed under Wine: tests/bench/window_bench.sh runs these for scripts/bench.
add_executable(minimal_window WIN32 bench/minimal_window.cpp)
add_executable(win32_bench bench/win32_bench.cpp)
target_include_directories(win32_bench PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(win32_bench PRIVATE grafuri_win test_support)
