#include "settings/SettingsWindow.h"

#include "catalogue/SpellingStore.h"
#include "ui/Colors.h"
#include "ui/FocusMark.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"
#include "ui/KeyboardNavigation.h"
#include "ui/Shape.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace quorave {

namespace {

constexpr unsigned headingColor = 0x0000C0;
constexpr unsigned kanaColor = 0x0080FF;   // orange
constexpr unsigned chosenColor = 0x400000; // dark blue
constexpr int chosenWidth = 2;
constexpr int plainWidth = 1;
constexpr int choiceWidth = 975;
constexpr int choiceHeight = 255;

// Where a block's kana labels and choice columns stand in the grid.
struct Block {
    int kanaX;
    // Left edges in twips, by choice number. The 0 in the first and last block is a filler, as no
    // row there names a third choice.
    std::array<int, 3> choiceX;
};
constexpr std::array<Block, 3> blocks{{
    {120, {960, 2040, 0}},
    {3600, {4440, 5520, 6600}},
    {8160, {9000, 10080, 0}},
}};

// A choice's label and frame, by number: Label<label> over Shape<frame>.
struct ChoiceNames {
    // The numbers serve only to make the object names: {42, 28} becomes "Label42" and "Shape28".
    int label = 0;
    int frame = 0;
};

// One row of the grid. The captions come from the group: its kana, and its
// offered spellings left to right.
struct RowLayout {
    SpellingGroup group;
    int block;
    int y;
    const char *kanaLabel;
    std::array<ChoiceNames, 3> choices; // {} where the row has no third choice
};

using G = SpellingGroup;
// The order here is the order of m_rows, and so of the keyboard stops and of rowViews(): down one
// block, then down the next. The first row is also where the focus starts.
constexpr RowLayout rowLayouts[] = {
    {G::sya, 0, 360, "Label43", {{{42, 28}, {41, 27}}}},
    {G::si, 0, 840, "Label40", {{{39, 26}, {38, 25}}}},
    {G::syu, 0, 1320, "Label52", {{{51, 34}, {50, 33}}}},
    {G::sye, 0, 1800, "Label49", {{{48, 32}, {47, 31}}}},
    {G::syo, 0, 2280, "Label46", {{{45, 30}, {44, 29}}}},
    {G::la, 0, 2880, "Label21", {{{20, 14}, {19, 13}}}},
    {G::li, 0, 3360, "Label18", {{{17, 12}, {16, 11}}}},
    {G::lu, 0, 3840, "Label30", {{{29, 20}, {28, 19}}}},
    {G::le, 0, 4320, "Label27", {{{26, 18}, {25, 17}}}},
    {G::lo, 0, 4800, "Label24", {{{23, 16}, {22, 15}}}},

    {G::tya, 1, 360, "Label6", {{{5, 4}, {4, 3}, {63, 41}}}},
    {G::ti, 1, 840, "Label3", {{{2, 2}, {1, 1}}}},
    {G::tyu, 1, 1320, "Label15", {{{14, 10}, {13, 9}, {65, 43}}}},
    {G::tye, 1, 1800, "Label12", {{{11, 8}, {10, 7}, {66, 44}}}},
    {G::tyo, 1, 2280, "Label9", {{{8, 6}, {7, 5}, {67, 45}}}},
    {G::ja, 1, 2880, "Label76", {{{77, 51}, {78, 52}, {83, 56}}}},
    {G::ji, 1, 3360, "Label79", {{{80, 53}, {81, 54}}}},
    {G::ju, 1, 3840, "Label64", {{{68, 42}, {69, 46}, {86, 59}}}},
    {G::je, 1, 4320, "Label70", {{{71, 47}, {72, 48}, {85, 58}}}},
    {G::jo, 1, 4800, "Label73", {{{74, 49}, {75, 50}, {84, 57}}}},

    {G::lya, 2, 360, "Label36", {{{35, 24}, {34, 23}}}},
    {G::lyu, 2, 840, "Label33", {{{32, 22}, {31, 21}}}},
    {G::lyo, 2, 1320, "Label61", {{{60, 40}, {59, 39}}}},
    {G::fu, 2, 3600, "label89", {{{87, 55}, {88, 60}}}},
    {G::tu, 2, 4200, "Label58", {{{57, 38}, {56, 37}}}},
    {G::nn, 2, 4800, "Label55", {{{54, 36}, {53, 35}}}},
};
// This checks the number of rows only: a group listed twice while another is left out would still
// pass.
static_assert(std::size(rowLayouts) == spellingGroupCount);

// Sets width and colour together, so a frame is either 2 wide in dark blue or 1 wide in black.
void setChosen(Shape *frame, bool chosen)
{
    frame->setBorderWidth(chosen ? chosenWidth : plainWidth);
    frame->setBorderColor(bgr(chosen ? chosenColor : colors::black));
}

} // namespace

SettingsWindow::SettingsWindow(SpellingStore &store, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_store(store)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QString());
    setFont(namedFont(fonts::pGothic(), 9));
    setBackColor(this, bgr(colors::darkGrey));
    setFixedSize(px(11520), px(5880));

    makeLabel(this, QStringLiteral("Label37"), QStringLiteral("入力設定"), twipsRect(120, 120, 0, 0),
              LabelStyle{.text = bgr(headingColor), .font = namedFont(fonts::pGothic(), 18), .autoSize = true});
    makeLabel(this, QStringLiteral("Label62"), QStringLiteral("QUORAVE Version 2.5"), twipsRect(1800, 240, 1815, 180),
              LabelStyle{.text = bgr(colors::white), .alignment = Qt::AlignRight | Qt::AlignTop, .autoSize = true});
    m_closeButton =
        makeButton(this, QStringLiteral("Command1"), QStringLiteral("閉じる"), twipsRect(9600, 120, 1815, 375));
    connect(m_closeButton, &QPushButton::clicked, this, &SettingsWindow::closeRequested);

    QWidget *grid = makePanel(this, QStringLiteral("Frame1"), twipsRect(120, 480, 11295, 5295), bgr(colors::darkGrey));
    buildRows(grid);

    // From the keyboard: the choices row by row, then 閉じる.
    QList<QWidget *> choices;
    for (const Row &row : m_rows) {
        for (int i = 0; i < row.count; ++i)
            choices.append(row.labels[std::size_t(i)]);
    }
    auto *keys = new KeyboardNavigation(this, choices + QList<QWidget *>{m_closeButton});
    connect(keys, &KeyboardNavigation::activated, this,
            [this](QWidget *stop) { chooseLabel(static_cast<QLabel *>(stop)); });
    new FocusMark(grid, choices);

    setEnabled(false);
}

void SettingsWindow::buildRows(QWidget *grid)
{
    const LabelStyle kanaStyle{.text = bgr(kanaColor), .font = namedFont(fonts::pGothic(), 12, true), .autoSize = true};
    const LabelStyle choiceStyle{
        .text = bgr(colors::lightGrey), .alignment = Qt::AlignCenter, .font = namedFont(fonts::pGothic(), 11.25)};

    for (const RowLayout &layout : rowLayouts) {
        const SpellingGroupInfo &info = groupInfo(layout.group);
        const Block &block = blocks[std::size_t(layout.block)];
        Row row{layout.group, info.offeredCount()};

        row.kanaLabel = makeLabel(grid, QString::fromLatin1(layout.kanaLabel),
                                  QString::fromStdU16String(std::u16string(info.kana)) + QStringLiteral(" →"),
                                  twipsRect(block.kanaX, layout.y, 0, 0), kanaStyle);

        const QString current = m_store.spelling(layout.group);
        for (int i = 0; i < row.count; ++i) {
            const ChoiceNames names = layout.choices[std::size_t(i)];
            const QRect place = twipsRect(block.choiceX[std::size_t(i)], layout.y, choiceWidth, choiceHeight);
            // The frame first, so that the label lies over it.
            auto *frame = new Shape(grid);
            frame->setObjectName(QStringLiteral("Shape%1").arg(names.frame));
            frame->setGeometry(place);
            QLabel *label = makeLabel(grid, QStringLiteral("Label%1").arg(names.label),
                                      QString::fromLatin1(info.offered[std::size_t(i)]), place, choiceStyle);
            label->installEventFilter(this);
            setChosen(frame, label->text() == current);
            row.labels[std::size_t(i)] = label;
            row.frames[std::size_t(i)] = frame;
        }
        m_rows.push_back(row);
    }
}

// The row must be one from m_rows and the choice below its count. Choosing the current spelling
// again runs through the same steps, signal included.
void SettingsWindow::selectChoice(const Row &row, int choice)
{
    for (int i = 0; i < row.count; ++i) {
        if (i != choice)
            setChosen(row.frames[std::size_t(i)], false);
    }
    setChosen(row.frames[std::size_t(choice)], true);
    // The label's text is itself the spelling that is stored. The store is written before the
    // signal goes out, so a slot finds both frame and store already changed.
    m_store.setSpelling(row.group, row.labels[std::size_t(choice)]->text());
    Q_EMIT choiceSelected(row.labels[std::size_t(choice)]);
}

QList<SettingsWindow::RowView> SettingsWindow::rowViews() const
{
    QList<RowView> views;
    for (const Row &row : m_rows) {
        RowView view{QString::fromStdU16String(std::u16string(groupInfo(row.group).kana)), row.kanaLabel, {}};
        for (int i = 0; i < row.count; ++i)
            view.choices.append(row.labels[std::size_t(i)]);
        views.append(view);
    }
    return views;
}

// Asks the store and not the frame. A label that is in no row, or a null one, gives false.
bool SettingsWindow::isChosen(const QLabel *choice) const
{
    for (const Row &row : m_rows) {
        for (int i = 0; i < row.count; ++i) {
            if (row.labels[std::size_t(i)] == choice)
                return choice->text() == m_store.spelling(row.group);
        }
    }
    return false;
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Other events go on to the label untouched. That includes the double click Qt sends in place
    // of a second press: the release after it finds no pressed label, so a double click chooses
    // once.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return false;
    const auto &mouse = static_cast<const QMouseEvent &>(*event);
    if (mouse.button() != Qt::LeftButton)
        return false;
    auto *label = static_cast<QLabel *>(watched);
    if (type == QEvent::MouseButtonPress) {
        m_pressedChoice = label;
        return true;
    }
    // A click is a press and a release on the same label.
    const bool clicked = m_pressedChoice == label && label->rect().contains(mouse.position().toPoint());
    // Forgotten on each left release, clicked or not, so an abandoned press cannot pair with a
    // later release.
    m_pressedChoice = nullptr;
    if (clicked)
        chooseLabel(label);
    return true;
}

void SettingsWindow::chooseLabel(QLabel *label)
{
    // Finds the row and choice number by comparing pointers; a widget that is no choice label
    // changes nothing.
    for (const Row &row : m_rows) {
        for (int i = 0; i < row.count; ++i) {
            if (row.labels[std::size_t(i)] == label) {
                selectChoice(row, i);
                return;
            }
        }
    }
}

void SettingsWindow::showEvent(QShowEvent *event)
{
    // The first opening starts at the first row's current choice; later
    // openings where the player left off.
    if (!focusWidget()) {
        // Needs at least one row, which the layout table provides. If no label matches the stored
        // spelling, the focus is left unset.
        const Row &first = m_rows.front();
        for (int i = 0; i < first.count; ++i) {
            QLabel *label = first.labels[std::size_t(i)];
            if (label->text() == m_store.spelling(first.group))
                label->setFocus(Qt::OtherFocusReason);
        }
    }
    QWidget::showEvent(event);
}

void SettingsWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape does what 閉じる does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Without the return, the base class would handle the key as well. Escape with a modifier
        // does go there.
        Q_EMIT closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SettingsWindow::closeEvent(QCloseEvent *event)
{
    // The close box does what "閉じる" does: the window stays alive, hidden,
    // with every choice, and the main window gets the player back. A hidden
    // window has no close box: such a request comes from the window system
    // (the main window closing under it) and changes nothing.
    event->ignore();
    if (isVisible())
        Q_EMIT closeRequested();
}

} // namespace quorave
