// The main of every test executable: runs the one test class named first on
// the command line, by its class name or its file's name, and passes the rest
// to Qt Test. Without a name, or with --list, it lists the classes it holds.

#include "quibbets_test.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

struct Entry
{
    std::string className;
    QuibbetsTest::Run run;
};

// By file name; filled by the test files' static initialisers.
std::map<std::string, Entry> &tests()
{
    static std::map<std::string, Entry> all;
    return all;
}

std::string stem(const char *file)
{
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int list(std::FILE *out)
{
    for (const auto &[file, entry] : tests())
        std::fprintf(out, "%s %s\n", file.c_str(), entry.className.c_str());
    return 0;
}

} // namespace

bool QuibbetsTest::add(const char *className, const char *file, Run run)
{
    const auto [at, added] = tests().emplace(stem(file), Entry{className, run});
    if (!added || (at->second.className != className)) {
        std::fprintf(stderr, "Two test classes in %s.cpp\n", at->first.c_str());
        std::abort();
    }
    for (const auto &[other, entry] : tests()) {
        if (other != at->first && entry.className == className) {
            std::fprintf(stderr, "Test class %s is in %s.cpp and %s.cpp: rename one\n", className,
                         other.c_str(), at->first.c_str());
            std::abort();
        }
    }
    return true;
}

int main(int argc, char **argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--list") == 0) {
        if (argc < 2)
            std::fprintf(stderr, "Usage: %s TEST [Qt Test options]; the tests (file, class):\n", argv[0]);
        return list(argc < 2 ? stderr : stdout) + (argc < 2 ? 2 : 0);
    }
    const char *wanted = argv[1];
    const Entry *found = nullptr;
    for (const auto &[file, entry] : tests()) {
        if (file == wanted || entry.className == wanted)
            found = &entry;
    }
    if (!found) {
        std::fprintf(stderr, "No test %s here; the tests (file, class):\n", wanted);
        list(stderr);
        return 2;
    }
    // The class runs as if it were the program: its name is gone from the
    // arguments Qt Test and the application see.
    for (int i = 1; i + 1 < argc; ++i)
        argv[i] = argv[i + 1];
    argv[--argc] = nullptr;
    return found->run(argc, argv);
}
