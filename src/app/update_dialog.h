// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "colored_dialog.h"

class CHyperlinkStatic;
class QLabel;

// "Update": a newer version exists. The first line (string 1105, in the chosen language), the
// version found, and the link to the maker's download page, which is the program's own
// address and never one taken from the server's answer.
class CUpdateDlg : public CColoredDialog {
    Q_OBJECT
public:
    CUpdateDlg(const QString& text, const QString& version, QWidget* parent = nullptr);

    QLabel* TextLabel() const { return m_text; }
    CHyperlinkStatic* Link() const { return m_link; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QString m_version;
    QLabel* m_text;
    QLabel* m_versionLabel = nullptr;
    CHyperlinkStatic* m_link;
};
