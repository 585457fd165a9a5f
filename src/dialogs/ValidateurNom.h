#pragma once
// What the champion's name field accepts: capitals only, on one line.

#include <QValidator>

namespace tavrel {

// Turns every letter into its capital (é into É, one character for one, so the length never
// changes) and drops control characters such as line breaks, which a pasted text may carry and
// a name cannot hold. Every text it leaves is acceptable.
class ValidateurNom : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& texte, int& pos) const override;
    void fixup(QString& texte) const override;
};

// The text as the field keeps it.
QString nomEnCapitales(const QString& texte);

} // namespace tavrel
