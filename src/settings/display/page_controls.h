// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class CColoredGroupBox;

// The controls of the Set Display pages, named after their dialog ids ("edit1124",
// "check1113", "button1095", "group1136") so the application and the tests find them.

// A group box in the page colours: caption RGB(0, 79, 121) on RGB(222, 226, 232).
CColoredGroupBox* MakeGroupBox(int id, const QString& title, QWidget* parent);
// A value entry, wide enough for seven digits.
QLineEdit* MakeValueEdit(int id, QWidget* parent);
// A check box whose caption is a separate label before it; the label names the box for
// keyboard and accessibility.
QCheckBox* MakeCheckBox(int id, QLabel* label, QWidget* parent);
// A push button that never acts as a dialog default button: Enter belongs to the entries.
QPushButton* MakePushButton(int id, const QString& text, QWidget* parent);
QLabel* MakeLabel(const QString& text, QWidget* parent);
// Sets a label's text; the check box it names (MakeCheckBox) takes the text as its name.
void SetCaption(QLabel* label, const QString& text);

// The file name of the statistics and acquisition pages: "File Name:", a read-only entry
// (the "..." dialog is the only way to change the name) and the "..." button, added to
// `rows` as one row. The page sets the label's text with RetranslateFileNameRow.
struct FileNameRow {
    QLabel* label;
    QLineEdit* edit;
    QPushButton* browse;
};
FileNameRow AddFileNameRow(QBoxLayout* rows, int editId, int browseId, QWidget* parent);
void RetranslateFileNameRow(const FileNameRow& row);
