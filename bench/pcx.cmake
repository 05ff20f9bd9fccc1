# The 16-colour strip read as PCX by our decoder against Qt reading the same
# picture as a 4-bit BMP: run build/bench/pcx_bench by hand.
add_executable(pcx_bench pcx_bench.cpp)
target_link_libraries(pcx_bench PRIVATE quibbets_ui Qt6::Test)
target_compile_definitions(pcx_bench PRIVATE QUIBBETS_BENCH_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
quibbets_bench(pcx_bench pcx_bench -iterations 1)
quibbets_bench_pch(pcx_bench UI)
