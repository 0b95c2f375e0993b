#pragma once
#include <QLabel>

// A label that works as a link: a left click on it (pressed and released inside) emits
// clicked(). It takes every press for itself, so pressing it never starts dragging the window
// underneath, and it shows plain text only, so a text from outside cannot turn into markup.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
