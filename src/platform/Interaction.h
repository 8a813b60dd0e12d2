#pragma once

#include <QString>
#include <functional>
#include <optional>

class QDialog;

namespace platform {

enum class Confirmation { Yes, No, Cancel };
enum class MessageIcon { None, Information, Warning, Critical };

// Every moment the program waits for the student goes through this seam: message boxes,
// Yes/No/Cancel confirmations, input boxes, modal windows and the waits for a value that a
// window's handler sets. The real one uses Qt's dialogs and nested event loops; tests script it.
class Interaction {
public:
    virtual ~Interaction() = default;

    // An OK-only message box. An empty title shows the program's title.
    virtual void message(const QString& text, const QString& title, MessageIcon icon) = 0;

    // A Yes/No/Cancel box; closing it counts as Cancel.
    virtual Confirmation confirm(const QString& text, const QString& title) = 0;

    // The same box asked before students or records are deleted: No is its default button, so
    // that Enter, like Esc, keeps everything. A seam that does not tell the two apart asks as
    // confirm does.
    virtual Confirmation confirmDeleting(const QString& text, const QString& title)
    {
        return confirm(text, title);
    }

    // An OK/Cancel box (a prompt to put something right and go on); true for OK. Closing it
    // counts as Cancel.
    virtual bool okCancel(const QString& text, const QString& title) = 0;

    // An input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial) = 0;

    // Shows the window modally and returns its result code when it closes.
    virtual int runModal(QDialog& dialog) = 0;

    // Sleeps until done() holds. Window events run meanwhile; their handlers set the values
    // that done() reads. Uses no CPU while nothing happens.
    virtual void waitUntil(const std::function<bool()>& done) = 0;
};

Interaction& interaction();
void setInteraction(Interaction* replacement); // nullptr: the real one

// Shorthands for the common calls.
void showMessage(const QString& text, const QString& title = {},
                 MessageIcon icon = MessageIcon::None);
Confirmation askYesNoCancel(const QString& text, const QString& title);
Confirmation askBeforeDeleting(const QString& text, const QString& title = {});
bool askOkCancel(const QString& text, const QString& title = {});

} // namespace platform
