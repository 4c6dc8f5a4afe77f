#pragma once

#include "catalogue/SpellingGroups.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace quorave {

class Shape;
class SpellingStore;

// The input settings window: one row per spelling group, the kana and two
// or three spellings side by side, the current one framed. A click on a
// spelling makes it current at once. The store lives outside the window and
// is read afresh at every draw, so a choice applies from the next sentence.
// The window is created hidden and disabled; whoever opens it enables it.
class SettingsWindow final : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsWindow(SpellingStore &store, QWidget *parent = nullptr);

    // A row as shown, for screen readers: its kana, the kana label and the
    // choice labels left to right.
    struct RowView {
        QString kana;
        QLabel *kanaLabel = nullptr;
        QList<QLabel *> choices;
    };
    QList<RowView> rowViews() const;
    // Whether the choice label offers its group's current spelling.
    bool isChosen(const QLabel *choice) const;

Q_SIGNALS:
    // A choice has been selected (also one that was current already).
    void choiceSelected(QLabel *choice);

    // "閉じる" or the close box: whoever opened the window takes the player
    // back. The close box never destroys the window, so no choice is lost.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct Row {
        SpellingGroup group;
        int count = 0;
        QLabel *kanaLabel = nullptr;
        std::array<QLabel *, 3> labels{};
        std::array<Shape *, 3> frames{};
    };

    void buildRows(QWidget *grid);
    void selectChoice(const Row &row, int choice);
    // A click on a choice label, or Space or Enter on it.
    void chooseLabel(QLabel *label);

    SpellingStore &m_store;
    std::vector<Row> m_rows;
    QPushButton *m_closeButton;
    // The choice label the left button went down on, until it comes up.
    QLabel *m_pressedChoice = nullptr;
};

} // namespace quorave
