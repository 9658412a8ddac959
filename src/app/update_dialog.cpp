// SPDX-License-Identifier: GPL-3.0-or-later
#include "update_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "hyperlink_static.h"
#include "update_answer.h"
#include "update_server.h"

CUpdateDlg::CUpdateDlg(const QString& text, const QString& version, QWidget* parent)
    : CColoredDialog(parent) {
    setWindowTitle(QStringLiteral("Update"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("static1105"));
    m_text->setTextFormat(Qt::PlainText); // a language file's text, shown as it stands
    m_text->setText(text);
    layout->addWidget(m_text);
    auto* versionLabel = new QLabel(QStringLiteral("Version %1").arg(version), this);
    versionLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(versionLabel);
    m_link = new CHyperlinkStatic(QString::fromLatin1(kDownloadLinkText),
                                  UpdateDownloadPageUrl().toString(), this);
    m_link->setObjectName(QStringLiteral("static1106"));
    layout->addWidget(m_link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
