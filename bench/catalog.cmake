# Big and odd files against the readers, measured with /usr/bin/time -v.
add_executable(big_files big_files.cpp)
target_link_libraries(big_files PRIVATE quibbets_test_support)
quibbets_no_moc(big_files)
quibbets_bench(big_files sh ${CMAKE_CURRENT_SOURCE_DIR}/big_files_quick.sh $<TARGET_FILE:big_files>)
quibbets_bench_pch(big_files UI)
# The draw from a 100,000-phrase catalog against a plain read of the same
# file: run build/bench/catalog_bench by hand.
add_executable(catalog_bench catalog_bench.cpp)
target_link_libraries(catalog_bench PRIVATE quibbets_core Qt6::Test)
quibbets_bench(catalog_bench catalog_bench -iterations 1)
quibbets_bench_pch(catalog_bench CORE)
