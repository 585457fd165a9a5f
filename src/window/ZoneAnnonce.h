#pragma once
// Where the window tells a screen reader what just happened. Qt 6.4 has no call to make a
// screen reader speak; what Orca does speak, wherever the focus is, is an object of role
// "notification" that becomes showing: its name is said. So each message is this empty,
// zero-sized widget shown again under the message as its name. It paints nothing and takes no
// input: the window looks and behaves the same.

#include <QWidget>

namespace tavrel {

class ZoneAnnonce : public QWidget {
    Q_OBJECT
public:
    explicit ZoneAnnonce(QWidget* parent);

    void annonce(const QString& message);
};

} // namespace tavrel
