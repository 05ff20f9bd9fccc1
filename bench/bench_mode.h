#pragma once

#include <QByteArray>
#include <QtGlobal>

// Every benchmark runs in two modes. By hand it measures at full size and
// holds the figure to its limit. With QUIBBETS_BENCH_QUICK=1 in the
// environment (CTest sets it: each benchmark runs once with the tests, so none
// stops building or running unnoticed) it does the same work on small inputs,
// once, and reports its figures without judging them: a loaded machine or a
// sanitizer build says nothing about speed.
inline bool quickBench()
{
    return qEnvironmentVariableIntValue("QUIBBETS_BENCH_QUICK") != 0;
}

// `full` by hand, `quick` in the quick mode.
template <typename T>
T benchSize(T full, T quick)
{
    return quickBench() ? quick : full;
}

// A limit on a measured figure holds only in the full mode.
inline bool withinLimit(double figure, double limit)
{
    return quickBench() || figure <= limit;
}
