#pragma once

#include "core/catalog/catalog_file.h"
#include "core/files/file_result.h"

#include <QString>

#include <vector>

class GameFolder;
class RandomSource;
struct GameState;

// The candidate phrases of one category and the draw among them, which
// avoids phrases already played in this run.
class PhrasePicker
{
public:
    void clear();
    // Category c of the catalog `name` of the folder, from the first phrase
    // record on, in file order. On failure the candidates are empty.
    FileResult readCategory(const GameFolder &folder, const QString &name, int category);

    int count() const { return m_candidates.size(); }
    QString candidate(int position) const;
    // The position of the last accepted draw, -1 before any.
    int selected() const { return m_selected; }

    // Draws a position at random, seeding the generator from the clock
    // before every draw. A phrase already in the history counts a repeat and
    // is drawn again; once the repeats reach the number of candidates, the
    // whole history is emptied (every category's phrases; the count stays)
    // and that draw is taken. Sets CurrentPhrase and enters it in the
    // history. Returns the position, or -1 (nothing changed) when there are
    // no candidates.
    int draw(GameState &state, RandomSource &random);

private:
    CatalogFile::StoredTexts m_candidates;
    int m_selected = -1;
};
