#pragma once

#include <QString>

// The kinds of word list the game reads, told by the file's extension:
// ".csv" is comma-separated values, ".kvtml" (or ".xml") KVTML, anything
// else a plain list.
enum class WordListFormat { Text, Csv, Kvtml };

WordListFormat wordListFormatOf(const QString &path);
