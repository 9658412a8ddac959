// SPDX-License-Identifier: GPL-3.0-or-later
#include "about_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "hyperlink_static.h"
#include "language_manager.h"
#include "update_check.h"
#include "update_dialog.h"
#include "update_server.h"
#include "user_prompt.h"

namespace {

constexpr std::array<const char*, CAboutDlg::kValueCount> kLabels = {
    QT_TRANSLATE_NOOP("CAboutDlg", "Firmware:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Model Name:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Name:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Serial Number:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Range Min:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Range Max:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Multiplier:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Offset:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Wavelength:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Mode:"),
    QT_TRANSLATE_NOOP("CAboutDlg", "Trigger Level:")};

QLabel* Heading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A value from the monitor, shown as it stands.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    // A QLabel guesses by default whether its text is rich text; forcing plain text keeps a name
    // such as "<b>1</b>" visible character by character.
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// The program's licence and the third-party parts it carries: Qt (linked), the ribbon's
// icons (built in), the fonts embedded in the user manual's PDF. Short, so that the box
// still fits a small screen; "Licence texts" has the holders and the notices.
constexpr char kLicences[] =
    QT_TRANSLATE_NOOP("CAboutDlg", "PC-LUMETRA: GPL-3.0-or-later. Qt 6: LGPL-3.0-only.\n"
                                   "Icons: Lucide, ISC (a few from Feather: MIT).\n"
                                   "Fonts in the PDF manual: Liberation, GPL-2.0\n"
                                   "with the font exception.");

// What "Licence texts" shows: the program's licence, the holders of the parts, and the
// icons' notice in full, as their licence asks. The legal texts stay in English, in every
// language of the window.
QString NoticeTexts() {
    QString text = QStringLiteral(
        "PC-LUMETRA\n"
        "This program is free software: you can redistribute it and/or modify it under the "
        "terms of the GNU General Public License as published by the Free Software Foundation, "
        "either version 3 of the License, or (at your option) any later version. It is "
        "distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without "
        "even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. "
        "The licence's text is in the file LICENSE of the sources, and on Debian systems in "
        "/usr/share/common-licenses/GPL-3.\n\n"
        "Qt 6\n"
        "The Qt Company Ltd. and other contributors, under the GNU Lesser General Public "
        "License, version 3 (LGPL-3.0-only).\n\n"
        "Fonts in the PDF manual\n"
        "Liberation Serif, Sans and Mono, Copyright (C) 2007 Red Hat, Inc., under the GNU "
        "General Public License, version 2, with the exception that embedding them in a "
        "document does not by itself put the document under the GPL.\n\n"
        "Icons (Lucide)\n");
    QFile notice(QStringLiteral(":/icons/LICENSE"));
    if (notice.open(QIODevice::ReadOnly))
        text += QString::fromUtf8(notice.readAll());
    return text;
}

} // namespace

CAboutDlg::Values CAboutDlg::NotConnectedValues() {
    Values values;
    values.fill(kNotConnected);
    return values;
}

CAboutDlg::CAboutDlg(const Values& values, const CLanguageManager& languages, UserPrompt& prompt,
                     QWidget* parent)
    : CColoredDialog(parent), m_languages(languages), m_prompt(prompt) {
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    top->addWidget(icon);
    m_version = new QLabel(this);
    top->addWidget(m_version, 1);
    layout->addLayout(top);

    auto* grid = new QGridLayout;
    int row = 0;
    // Each label with the text it shows, set again in each language.
    auto fixed = [this](QLabel* label, const char* text) {
        m_fixedTexts.push_back({label, text});
        return label;
    };
    auto addRow = [&](const char* label, QWidget* value) {
        grid->addWidget(fixed(new QLabel(this), label), row, 0);
        grid->addWidget(value, row, 1);
        ++row;
    };
    grid->addWidget(fixed(Heading(this), QT_TR_NOOP("About PC-LUMETRA")), row++, 0, 1, 2);
    addRow(QT_TR_NOOP("Last Update:"), fixed(new QLabel(this), QT_TR_NOOP("not yet available")));
    grid->addWidget(fixed(Heading(this), QT_TR_NOOP("About monitor")), row++, 0, 1, 2);
    for (int i = 0; i < kValueCount; ++i) {
        if (i == 2)
            grid->addWidget(fixed(Heading(this), QT_TR_NOOP("About Detector Head")), row++, 0, 1,
                            2);
        const auto index = static_cast<std::size_t>(i);
        m_values[index] = PlainLabel(QString(), this);
        m_values[index]->setObjectName(QStringLiteral("static%1").arg(kFirstValueId + i));
        addRow(kLabels[index], m_values[index]);
    }
    grid->addWidget(fixed(Heading(this), QT_TR_NOOP("For Service:")), row++, 0, 1, 2);
    grid->addWidget(new CHyperlinkStatic(UpdateDownloadPageUrl().host(),
                                         UpdateDownloadPageUrl().toString(), this),
                    row++, 0, 1, 2);
    layout->addLayout(grid);

    // Below what the box has always shown: the licences, the notices folded away.
    layout->addWidget(fixed(Heading(this), QT_TR_NOOP("Licences:")));
    m_licences = fixed(new QLabel(this), kLicences);
    m_licences->setObjectName(QStringLiteral("licences"));
    // Lines of its own: a wrapping label would squeeze the rows above it.
    m_licences->setTextFormat(Qt::PlainText);
    m_licences->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_licences);
    m_licenceTexts = new QPlainTextEdit(NoticeTexts(), this);
    m_licenceTexts->setReadOnly(true);
    m_licenceTexts->setMinimumHeight(140);
    m_licenceTexts->setVisible(false);
    layout->addWidget(m_licenceTexts);
    m_licenceButton = new QPushButton(this);
    m_licenceButton->setObjectName(QStringLiteral("licenceTexts"));
    m_licenceButton->setCheckable(true);
    m_licenceButton->setAutoDefault(false);
    connect(m_licenceButton, &QPushButton::toggled, m_licenceTexts, &QWidget::setVisible);

    auto* buttons = new QHBoxLayout;
    m_update = new QPushButton(this);
    m_update->setObjectName(QStringLiteral("button1103"));
    m_update->setText(m_languages.Text(kTextUpdateButton));
    m_ok = new QPushButton(this);
    m_ok->setDefault(true);
    buttons->addWidget(m_update);
    buttons->addWidget(m_licenceButton);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);

    m_check = new CUpdateCheck(this);
    connect(m_update, &QPushButton::clicked, this, &CAboutDlg::OnUpdate);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_check, &CUpdateCheck::finished, this, &CAboutDlg::OnUpdateFinished);
    SetValues(values);
    RetranslateUi();
}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CColoredDialog::changeEvent(event);
}

void CAboutDlg::RetranslateUi() {
    // "Update" (1103) is the language file's text and stays as the box was given it.
    setWindowTitle(tr("About PC-LUMETRA"));
    m_version->setText(
        tr("PC-LUMETRA, Version %1").arg(QLatin1String(lumetra_identity::kDisplayVersion)));
    for (const auto& [label, text] : m_fixedTexts)
        label->setText(tr(text));
    m_licenceButton->setText(tr("Licence texts"));
    m_ok->setText(tr("OK"));
    SetValues(m_shownValues);
}

void CAboutDlg::SetValues(const Values& values) {
    m_shownValues = values;
    // The monitor's values as it gave them; the box's own "not connected" in its language.
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_values[i]->setText(values[i] == kNotConnected ? tr("not connected") : values[i]);
}

QString CAboutDlg::ValueText(int controlId) const {
    // Control 1163 gives index 0 and 1173 gives index 10; a number outside that range returns an
    // empty string instead of reading past the array.
    const int index = controlId - kFirstValueId;
    if (index < 0 || index >= kValueCount)
        return QString();
    return m_values[static_cast<std::size_t>(index)]->text();
}

void CAboutDlg::OnUpdate() {
    // OnUpdate is public and can be called without the button, so the disabled button alone would
    // not keep out a second check.
    if (m_check->IsRunning())
        return;
    m_update->setEnabled(false);
    // A Start that returns false counts as no check under way, so the button comes back at once.
    if (!m_check->Start(UpdateServerUrl()))
        m_update->setEnabled(true);
}

void CAboutDlg::OnUpdateFinished(const UpdateOutcome& outcome) {
    m_update->setEnabled(true);
    if (outcome.kind != UpdateOutcome::Kind::Newer) {
        m_prompt.ShowMessage(outcome.text);
        return;
    }
    // Shown once, for the highest newer version.
    delete m_updateDialog;
    m_updateDialog = new CUpdateDlg(m_languages.Text(kTextUpdateAvailable), outcome.version, this);
    m_updateDialog->open();
}

// QDialog's accept() and reject() both end here, so one override covers OK and Escape alike. The
// button is enabled again because the aborted check will not do it, and the same box may be shown
// again.
void CAboutDlg::done(int result) {
    // Closing the box ends the check: no answer arrives for a box that is gone.
    m_check->Abort();
    m_update->setEnabled(true);
    CColoredDialog::done(result);
}
