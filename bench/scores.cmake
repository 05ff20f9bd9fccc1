# The score table against a plain read and sort: run build/bench/scores_bench by hand.
add_executable(scores_bench scores_bench.cpp)
target_link_libraries(scores_bench PRIVATE quibbets_core Qt6::Test)
quibbets_bench(scores_bench scores_bench -iterations 1)
quibbets_bench_pch(scores_bench CORE)
