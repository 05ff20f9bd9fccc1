# The phrase list editor: filling its list and a Delete on a large catalog,
# each against the plain Qt work it rests on. Run build/bench/editor_bench by hand.
add_executable(editor_bench editor_bench.cpp)
target_link_libraries(editor_bench PRIVATE quibbets_test_support)
quibbets_bench(editor_bench editor_bench -iterations 1)
quibbets_bench_pch(editor_bench UI)
