#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QHBoxLayout;
class QToolButton;

// One captioned group of large buttons in the ribbon's category, caption at the bottom.
class CRibbonPanel : public QFrame {
    Q_OBJECT
public:
    explicit CRibbonPanel(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    // Buttons keep the order in which they were added, left to right.
    void AddButton(int commandId, QToolButton* button);
    QList<int> CommandIds() const { return m_commandIds; }

private:
    QString m_caption;
    QHBoxLayout* m_buttons = nullptr;
    QList<int> m_commandIds;
};
