/*
 * Builds the password window and keeps all input to its box under the dialog's own event filter.
 * Each key press on the box goes to txtPassword_KeyPress, and only the code that survives is
 * inserted, so the box only ever holds digits and capitals. cmdOK_Click first asks the check given
 * by setListCheck, then compares the trimmed text with gPassword. It wipes its copy and counts
 * wrong tries in the static AttemptCount, which is shared by every showing of the window. The box
 * is emptied on each OK click, whatever the outcome.
 */
#include "records/PasswordWindow.h"

#include "display/Helpers.h"
#include "platform/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Interaction.h"
#include "platform/ProgramExit.h"
#include "records/NetworkLists.h"
#include "shell/WidgetLook.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

namespace {

constexpr int kClientWidthTwips = 4800;
constexpr int kClientHeightTwips = 2640;
constexpr int kMaxAttempts = 3;
const QColor kLightYellow(255, 255, 192);
const QString kTitle = QStringLiteral("Password");

bool isMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

// Strips spaces only, at both ends; empty or all-blank text gives an empty string. Example: "  AB1
// " has first 2 and last 4, so substr(2, 3) gives "AB1".
std::string trimmedBlanks(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

frmPassword::frmPassword(QWidget* parent) : platform::NoCloseDialog(parent)
{
    setObjectName(QStringLiteral("frmPassword"));
    setWindowTitle(kTitle);
    shell::setClientSizeTwips(*this, kClientWidthTwips, kClientHeightTwips);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setFont(platform::resolveFont("MS Sans Serif", 12, true));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    txtPassword->setMaxLength(6);
    txtPassword->setContextMenuPolicy(Qt::NoContextMenu);
    txtPassword->setAcceptDrops(false);
    txtPassword->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtPassword->installEventFilter(this);
    platform::placeTwips(*txtPassword, 240, 960, 1800, 480);

    Label1 = shell::makeLabel(this, "Label1", QString(),
                              platform::resolveFont("MS Sans Serif", 9.75, true), 240, 120, 4320,
                              660, Qt::AlignLeft | Qt::AlignTop, false);

    Label2 = shell::makeLabel(
        this, "Label2",
        QStringLiteral(" Allowable    password    characters:   A - Z and    0 - 9"),
        platform::resolveFont("MS Sans Serif", 8.25, true), 2280, 960, 2280, 720);
    shell::SetBackgroundColour(*Label2, kLightYellow);

    cmdOK = shell::makeButton(this, "cmdOK", QStringLiteral("OK"),
                              platform::resolveFont("MS Sans Serif", 9.75, true), 1680, 1920, 1440,
                              495);
    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);

    setTabOrder(txtPassword, cmdOK);
    txtPassword->setFocus();
}

void frmPassword::Form_Load(const std::string& studentName)
{
    CenterForm(*this);
    Label1->setText(QStringLiteral("Enter Password For:\n") + platform::toQString(studentName));
}

void frmPassword::txtPassword_KeyPress(std::int16_t& KeyAscii)
{
    // Backspace removes the last character even when the caret stands elsewhere. Code 8 then falls
    // below 48 and becomes 0, so eventFilter inserts nothing more.
    if (KeyAscii == 8 && !txtPassword->text().isEmpty()) {
        // setText leaves no undo history behind and puts the caret at the end.
        txtPassword->setText(txtPassword->text().chopped(1));
    }
    // Only 48-57, 65-90 and 97-122 pass. Example: 'a' (97) becomes 65 ('A'), while ';' (59)
    // becomes 0 and is dropped.
    if (KeyAscii < 48 || (KeyAscii >= 58 && KeyAscii <= 64) || (KeyAscii >= 91 && KeyAscii <= 96) ||
        KeyAscii > 122)
        KeyAscii = 0;
    else if (KeyAscii >= 97)
        KeyAscii = static_cast<std::int16_t>(KeyAscii - 32);
}

bool frmPassword::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtPassword)
        return platform::NoCloseDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false; // focus moves on
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            // With Ctrl, Alt or Meta held, these navigation keys are swallowed rather than handled
            // by the box.
            if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                return false; // moves the caret only
            return true;
        default: break;
        }
        // Every other key is a typed character or nothing: shortcuts such as paste or undo
        // never reach the box.
        const QString text = key->text();
        const bool plain =
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (key->key() == Qt::Key_Backspace || (plain && text.size() == 1)) {
            // Characters above 255 are clamped to 255, which lies above 122, so the key filter
            // drops them.
            std::int16_t code =
                key->key() == Qt::Key_Backspace
                    ? std::int16_t{8}
                    : static_cast<std::int16_t>(std::min<int>(text[0].unicode(), 255));
            txtPassword_KeyPress(code);
            if (code != 0)
                txtPassword->insert(QString(QChar(code)));
        }
        // Every key press on the box is consumed, Enter and Esc included, so they never reach the
        // dialog's default handling.
        return true;
    }
    // No text arrives any other way: input methods, the middle-button selection paste,
    // dropped text and the context menu are shut out.
    if (type == QEvent::InputMethod || type == QEvent::ContextMenu || type == QEvent::Drop ||
        type == QEvent::DragEnter || type == QEvent::DragMove)
        return true;
    // Middle-button presses are swallowed because they would paste the selection into the box.
    if (isMouseEvent(type) && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
        return true;
    return false;
}

void frmPassword::emptyBox()
{
    // setText rather than clear(): clear() could be undone.
    txtPassword->setText(QString());
}

void frmPassword::setListCheck(std::function<bool()> passwordStillListed)
{
    passwordStillListed_ = std::move(passwordStillListed);
}

void frmPassword::cmdOK_Click()
{
    // With no check set, the click goes straight to the comparison.
    if (passwordStillListed_ && !passwordStillListed_()) {
        // The box is emptied before closing with ListChanged, so the typed text does not stay in
        // the widget.
        emptyBox();
        done(ListChanged);
        return;
    }
    std::string typed = trimmedBlanks(platform::toBytes(txtPassword->text()));
    emptyBox();
    // The result is taken before WipeText clears the typed copy; nothing after this line reads the
    // typed text.
    const bool right = typed == gPassword;
    WipeText(typed);
    if (right) {
        done(QDialog::Accepted);
        return;
    }
    // Only a wrong password is a try: the right one, even when the login is then refused
    // because the list changed meanwhile, costs the student nothing.
    AttemptCount = static_cast<std::int16_t>(AttemptCount + 1);
    if (AttemptCount < kMaxAttempts) {
        platform::showMessage(QStringLiteral("Password is incorrect."), kTitle);
        // Focus goes back to the now empty box so the student can type again at once.
        txtPassword->setFocus();
        return;
    }
    platform::showMessage(QStringLiteral("3 Password attempts have failed."), kTitle);
    // The stored password is wiped before the program ends with status 1.
    WipeText(gPassword);
    platform::endProgram(1);
}
