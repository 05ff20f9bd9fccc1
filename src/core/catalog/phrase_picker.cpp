#include "core/catalog/phrase_picker.h"

#include "core/state/game_state.h"
#include "core/seams/random_source.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Looks one text up in the history, entry by entry, exactly: blanks and case
// count. An emptied entry never equals a phrase's stored text.
bool wasPlayed(const GameState &state, const char *text)
{
    const int used = std::min(state.usedPhraseCount, HistorySize);
    for (int k = 0; k < used; ++k) {
        const QByteArray &entry = state.usedPhrases[k].bytes();
        if (entry.size() == CatalogFile::TextLength && std::memcmp(entry.constData(), text, CatalogFile::TextLength) == 0)
            return true;
    }
    return false;
}

void emptyHistory(GameState &state)
{
    for (FixedText &entry : state.usedPhrases)
        entry.clear();
}

} // namespace

void PhrasePicker::clear()
{
    m_candidates.clear();
    m_selected = -1;
}

FileResult PhrasePicker::readCategory(const GameFolder &folder, const QString &name, int category)
{
    m_selected = -1;
    return CatalogFile::readCategory(folder, name, category, CatalogFile::FirstPhraseRecord, m_candidates);
}

QString PhrasePicker::candidate(int position) const
{
    if (position < 0 || position >= count())
        return {};
    return m_candidates.text(position);
}

int PhrasePicker::draw(GameState &state, RandomSource &random)
{
    const int n = count();
    if (n == 0)
        return -1;
    // Every draw seeds the generator afresh from the clock. A phrase already
    // played counts as a repeat and the draw is made again; once the repeats
    // reach the number of phrases in the category, the whole history is
    // emptied and that draw is taken, played or not. So the loop ends after
    // at most n + 1 draws, even when a clock that has not moved on gives the
    // same position every time.
    int position = 0;
    for (int repeats = 0;; ++repeats) {
        random.seedFromClock();
        position = std::clamp(static_cast<int>(std::floor(n * random.next())), 0, n - 1);
        if (repeats >= n) {
            emptyHistory(state);
            break;
        }
        if (!wasPlayed(state, m_candidates.data(position)))
            break;
    }
    m_selected = position;
    const QByteArray phrase = m_candidates.bytes(position);
    state.currentPhrase.storeBytes(phrase);

    // The history keeps its count across emptying; only when it has no room
    // left does it start again from its first entry.
    if (state.usedPhraseCount >= HistorySize) {
        emptyHistory(state);
        state.usedPhraseCount = 0;
    }
    state.usedPhrases[static_cast<size_t>(state.usedPhraseCount)].storeBytes(phrase);
    ++state.usedPhraseCount;
    return position;
}
