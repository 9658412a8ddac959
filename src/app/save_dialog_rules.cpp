// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_dialog_rules.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

// Adjusts file dialog filters and recognises names that are only patterns. AnyCaseFilter rewrites
// what stands in each pair of parentheses and copies the rest unchanged, so "(*.Acq)" becomes
// "(*.Acq *.acq *.ACQ)", while "*.*", the same in either case, stays single. IsFileNamePattern is
// independent of it.
QString AnyCaseFilter(const QString& filter) {
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    QString out;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = patterns.globalMatch(filter);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QStringList all;
        const QStringList given = match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& pattern : given)
            for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!all.contains(variant))
                    all << variant;
        // The text since the last group goes out first, opening parenthesis included; the closing
        // one comes with the next copy.
        out += filter.mid(copied, match.capturedStart(1) - copied);
        out += all.join(QLatin1Char(' '));
        copied = match.capturedEnd(1);
    }
    // Without any group this is the whole filter, unchanged.
    out += filter.mid(copied);
    return out;
}

bool IsFileNamePattern(const QString& path) {
    // Only the last part of the path counts: a wildcard in a folder's name does not make a
    // pattern.
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}
