/*
 * Trims and caps text that arrives in parts, while m_length goes on counting past m_limit up to
 * the last non-space character.
 */
#include "import/kept_text.h"

void KeptText::append(QStringView part)
{
    for (const QChar c : part) {
        const bool space = c.isSpace();
        if (m_seen == 0 && space)
            continue;
        if (m_kept.size() < m_limit)
            m_kept.append(c);
        ++m_seen;
        if (!space)
            m_length = m_seen;
    }
}

void KeptText::clear()
{
    m_kept.clear();
    m_seen = 0;
    m_length = 0;
}

QString KeptText::text() const
{
    // Cuts trailing spaces; when m_length exceeds the kept size, left returns all of it.
    return m_kept.left(m_length);
}
