#include "catalog/phrase_picker.h"

#include "state/game_state.h"
#include "platform/random_source.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

bool played(const GameState &state, const char *text)
{
    const int used = std::min(state.usedPhraseCount, HistorySize);
    for (int k = 1; k <= used; ++k) {
        const QByteArray &entry = state.usedPhrases[k].bytes();
        if (entry.size() == CatalogFile::TextLength
            && std::memcmp(entry.constData(), text, CatalogFile::TextLength) == 0)
            return true;
    }
    return false;
}

void emptyHistory(GameState &state)
{
    for (int k = 1; k <= HistorySize; ++k)
        state.usedPhrases[k].clear();
}

} // namespace

void PhrasePicker::clear()
{
    m_candidates.clear();
    m_selected = -1;
}

bool PhrasePicker::readCategory(const QString &path, int category, CatalogRecord &buffer)
{
    m_selected = -1;
    return CatalogFile::readCategory(path, category, CatalogFile::FirstPhraseRecord, buffer, m_candidates);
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
    int repeats = 0;
    int position = 0;
    for (;;) {
        random.seedFromClock();
        const double x = random.next();
        position = std::clamp(static_cast<int>(std::floor(n * x)), 0, n - 1);
        // An emptied history holds nothing the draw could repeat, so the draw
        // after emptying is taken as it comes.
        if (repeats >= n) {
            emptyHistory(state);
            break;
        }
        if (!played(state, m_candidates.data(position)))
            break;
        ++repeats;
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
    ++state.usedPhraseCount;
    state.usedPhrases[state.usedPhraseCount].storeBytes(phrase);
    return position;
}
