#pragma once
#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

// Lets a window without a usable title bar be moved by dragging it, or any of the given
// surfaces inside it, with any mouse button but the right one.
class DragToMove : public QObject
{
    Q_OBJECT
public:
    DragToMove(QWidget *window, const QList<QWidget *> &surfaces);

    bool dragging = false;
    int dx = 0;
    int dy = 0;

    void FormMouseDown(Qt::MouseButton button, const QPoint &screenPos);
    void FormMouseMove(const QPoint &screenPos);
    void FormMouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
