# A large plain word list imported into a new catalog, against appending its
# phrases one by one as the editor's Add does and against the plain read and
# write: run build/bench/import_bench by hand.
add_executable(import_bench import_bench.cpp)
target_link_libraries(import_bench PRIVATE quibbets_core Qt6::Test)
quibbets_bench(import_bench import_bench -iterations 1)
quibbets_bench_pch(import_bench CORE)
