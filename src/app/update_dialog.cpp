// SPDX-License-Identifier: GPL-3.0-or-later
#include "update_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hyperlink_static.h"
#include "update_answer.h"
#include "update_server.h"

CUpdateDlg::CUpdateDlg(const QString& text, const QString& version, QWidget* parent)
    : CColoredDialog(parent), m_version(version) {
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("static1105"));
    m_text->setTextFormat(Qt::PlainText); // a language file's text, shown as it stands
    m_text->setText(text);
    layout->addWidget(m_text);
    m_versionLabel = new QLabel(this);
    m_versionLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_versionLabel);
    m_link = new CHyperlinkStatic(this);
    m_link->SetLink(UpdateDownloadPageUrl().toString());
    m_link->setObjectName(QStringLiteral("static1106"));
    layout->addWidget(m_link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    RetranslateUi();
}

void CUpdateDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    CColoredDialog::changeEvent(event);
}

void CUpdateDlg::RetranslateUi() {
    // The first line is the language file's (1105), set by whoever opens the box.
    setWindowTitle(tr("Update"));
    m_versionLabel->setText(tr("Version %1").arg(m_version));
    // Marked where the update check's texts are (context "UpdateOutcome").
    m_link->SetText(QCoreApplication::translate("UpdateOutcome", kDownloadLinkText));
}
