// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user manual as one HTML file, from the same Markdown as the PDF: the same document
// (LoadManual), written with Qt's HTML writer, its pictures inside the file as data: URLs so
// that it stands alone wherever it is installed or copied.
#include <QString>

#include "manual_pdf.h"

namespace manual_html {

// The widest a picture is shown, in CSS pixels; wider ones are scaled down to it.
inline constexpr double kMaxImageWidth = 960;

// Renders the Markdown file to HTML at `htmlPath`, replacing it only when the whole manual
// was rendered (`pages` stays 0).
manual_pdf::RenderResult RenderManualHtml(const QString& markdownPath, const QString& htmlPath);

} // namespace manual_html
