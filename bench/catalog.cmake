# The draw from a 100,000-phrase catalog against a plain read of the same
# file: run build/bench/catalog_bench by hand.
add_executable(catalog_bench EXCLUDE_FROM_ALL catalog_bench.cpp)
target_link_libraries(catalog_bench PRIVATE quibbets_core Qt6::Test)
