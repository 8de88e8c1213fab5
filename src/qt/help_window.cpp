#include "qt/help_window.h"

#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>

#include <algorithm>

#include "help/help.h"
#include "qt/convert.h"

namespace vantrel::qt {

namespace {

void Colours(QWidget* w, Colour back, Colour text) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, ToQColor(back));
    p.setColor(QPalette::Button, ToQColor(back));
    p.setColor(QPalette::Text, ToQColor(text));
    p.setColor(QPalette::ButtonText, ToQColor(text));
    w->setPalette(p);
}

}  // namespace

HelpWindow::HelpWindow(Vary& v, QWidget* owner, std::function<void()> changed)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      v_(v),
      changed_(std::move(changed)) {
    const HelpForm& f = v_.frmvxh;
    setWindowTitle(QString::fromStdString(f.Caption));
    setModal(false);
    setObjectName("frmvxh");
    setAutoFillBackground(true);
    QFont font("MS Sans Serif");
    font.setPointSizeF(8.25);
    font.setBold(true);

    auto* bar = new QMenuBar(this);
    print_ = bar->addAction(QString::fromStdString(f.prvxh.Caption));
    print_->setObjectName("prvxh");
    connect(print_, &QAction::triggered, this, [this] {
        HelpPrintClick(v_);
        After();
    });
    bar_ = bar;
    const int barHeight = bar->sizeHint().height();

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setFont(font);
    // Each paragraph is one line of the text: the box wraps it at its width, between words.
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setWordWrapMode(QTextOption::WordWrap);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text1_->installEventFilter(this);

    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    combo1_->setFont(font);
    combo1_->setEditable(true);
    combo1_->setInsertPolicy(QComboBox::NoInsert);
    // Only an entry picked from the list shows a topic: no completion, and Enter in the text
    // field (which would pick the entry of the same name) is swallowed by the event filter.
    combo1_->setCompleter(nullptr);
    combo1_->installEventFilter(this);
    if (QLineEdit* field = combo1_->lineEdit()) {
        field->installEventFilter(this);
        // The box would pick the entry named in the field whenever the field loses the
        // keyboard (to the list as it opens, say) and report it as a pick: only the list picks.
        QObject::disconnect(field, SIGNAL(editingFinished()), combo1_, nullptr);
    }
    connect(combo1_, &QComboBox::activated, this, [this](int i) {
        if (refreshing_) return;
        v_.frmvxh.Combo1.ListIndex = i;
        v_.frmvxh.Combo1.Text = combo1_->itemText(i).toStdString();
        HelpCombo1Click(v_);
        After();
    });
    // Typing into the topic field changes only its text; it shows no topic.
    connect(combo1_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!refreshing_) v_.frmvxh.Combo1.Text = t.toStdString();
    });

    resize(TwipsToPixels(this, f.ClientWidth), barHeight + TwipsToPixels(this, f.ClientHeight));
    setMinimumSize(size());  // sizable, never smaller than made
    PlaceControls();
    // The program hides the window at once when a handler asks it to, before the handler
    // goes on (to its message box, say).
    v_.frmvxh.OnHide = [this] {
        if (isVisible()) hide();
    };
    Refresh();
}

HelpWindow::~HelpWindow() {
    v_.frmvxh.OnHide = nullptr;
    // The controls are deleted after this window's own part is gone: whatever they send on
    // the way (a last activation, focus and key events) must not reach its handlers.
    disconnect(combo1_, nullptr, this, nullptr);
    combo1_->removeEventFilter(this);
    if (combo1_->lineEdit()) combo1_->lineEdit()->removeEventFilter(this);
    text1_->removeEventFilter(this);
}

void HelpWindow::PlaceControls() {
    // The margins of the window as made stay; the boxes take the rest of its width, and the
    // text box the rest of its height.
    const int barHeight = bar_->sizeHint().height();
    bar_->setGeometry(0, 0, width(), barHeight);
    auto px = [this](int twips) { return TwipsToPixels(this, twips); };
    const TwipRect c = HelpForm::kCombo1, t = HelpForm::kText1;
    const int right = px(v_.frmvxh.ClientWidth - c.left - c.width);
    const int bottom = px(v_.frmvxh.ClientHeight - t.top - t.height);
    combo1_->setGeometry(px(c.left), barHeight + px(c.top),
                         std::max(1, width() - px(c.left) - right), px(c.height));
    text1_->setGeometry(px(t.left), barHeight + px(t.top), std::max(1, width() - px(t.left) - right),
                        std::max(1, height() - barHeight - px(t.top) - bottom));
}

void HelpWindow::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    PlaceControls();
}

void HelpWindow::Refresh() {
    const HelpForm& f = v_.frmvxh;
    refreshing_ = true;
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(f.BackColor));
    setPalette(p);
    Colours(combo1_, f.Combo1.BackColor, f.Combo1.ForeColor);
    Colours(text1_, f.Text1.BackColor, f.Text1.ForeColor);

    if (f.Revision != shownRevision_) {
        shownRevision_ = f.Revision;
        QStringList items;
        for (const std::string& s : f.Combo1.Items) items << QString::fromStdString(s);
        QStringList current;
        for (int i = 0; i < combo1_->count(); ++i) current << combo1_->itemText(i);
        if (items != current) {
            combo1_->clear();
            combo1_->addItems(items);
        }
        combo1_->setCurrentIndex(-1);
        combo1_->setEditText(QString::fromStdString(f.Combo1.Text));
        // The text box keeps what the user typed until the program gives it a new text.
        std::string shown = f.Text1.Text;
        QString text = QString::fromStdString(shown);
        text.replace("\r\n", "\n");
        if (text1_->toPlainText() != text) {
            text1_->setPlainText(text);
            text1_->moveCursor(QTextCursor::Start);
        }
    }
    refreshing_ = false;

    if (f.Visible && !isVisible()) {
        show();
        raise();
        activateWindow();
    } else if (!f.Visible && isVisible()) {
        hide();
    }
    if (f.Visible && f.FocusControl == "Combo1") {
        combo1_->setFocus();
        v_.frmvxh.FocusControl.clear();
    }
}

void HelpWindow::After() {
    Refresh();
    if (changed_) changed_();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
        (watched == combo1_ || watched == text1_ || watched == combo1_->lineEdit())) {
        HelpKeyDown(v_, 27);
        After();
        return true;
    }
    // A name typed into the topic field shows nothing, Enter included.
    if (e->type() == QEvent::KeyPress && (watched == combo1_ || watched == combo1_->lineEdit())) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, e);
}

void HelpWindow::reject() {
    HelpKeyDown(v_, 27);
    After();
}

void HelpWindow::closeEvent(QCloseEvent* e) {
    HelpFormUnload(v_);
    e->accept();
    After();
}

}  // namespace vantrel::qt
