# Keys, and with --touch fingers, for tests on mutter and gnome-shell, as from a keyboard and a
# touch screen: mutter's remote-desktop D-Bus interface. Reads lines from standard input and
# answers each with "ok":
#   evdev key codes, a positive code pressing the key and a negative one releasing it
#   ("56 15 -15 -56" is Alt+Tab);
#   "swipe N X Y DX DY": N fingers put down 80 px apart side by side from (X, Y), moved
#   together by (DX, DY) in small steps and lifted, as a hand swipes.
# Says "ready" when it may be used.
#
# Touch needs a screen-cast stream: mutter places touch points on a stream's pixels, so the
# remote-desktop session is linked to a screen-cast session recording the monitor (which
# needs PipeWire running in the session).
import sys
import time

import dbus

bus = dbus.SessionBus()
service = 'org.gnome.Mutter.RemoteDesktop'
# Started once the compositor owns the service's name on the bus (the session waits for it),
# so the first call is answered, but not always within D-Bus's default 25 s: gnome-shell
# still starting on a busy machine serves its bus late. The answer is what the session waits
# for, up to the same bound as its own.
CALL_TIMEOUT = 60
touch = '--touch' in sys.argv[1:]
desktop = bus.get_object(service, '/org/gnome/Mutter/RemoteDesktop')
path = desktop.CreateSession(dbus_interface='org.gnome.Mutter.RemoteDesktop', timeout=CALL_TIMEOUT)
session_object = bus.get_object(service, path)
session = dbus.Interface(session_object, 'org.gnome.Mutter.RemoteDesktop.Session')
stream = None
if touch:
    session_id = session_object.Get('org.gnome.Mutter.RemoteDesktop.Session', 'SessionId',
                                     dbus_interface='org.freedesktop.DBus.Properties')
    cast_service = 'org.gnome.Mutter.ScreenCast'
    cast = bus.get_object(cast_service, '/org/gnome/Mutter/ScreenCast')
    cast_path = cast.CreateSession({'remote-desktop-session-id': session_id},
                                   dbus_interface='org.gnome.Mutter.ScreenCast', timeout=CALL_TIMEOUT)
    cast_session = dbus.Interface(bus.get_object(cast_service, cast_path),
                                  'org.gnome.Mutter.ScreenCast.Session')
    stream = cast_session.RecordMonitor('', dbus.Dictionary({}, signature='sv'), timeout=CALL_TIMEOUT)
session.Start(timeout=CALL_TIMEOUT)
# mutter makes the virtual keyboard with the first key; a Shift now gives the seat its
# keyboard before any program starts, so programs have one from their start.
session.NotifyKeyboardKeycode(dbus.UInt32(42), True)
session.NotifyKeyboardKeycode(dbus.UInt32(42), False)


def swipe(fingers, x, y, dx, dy):
    steps = 20
    points = [(x + 80 * i, y) for i in range(fingers)]
    for slot, (px, py) in enumerate(points):
        session.NotifyTouchDown(stream, dbus.UInt32(slot), float(px), float(py))
    time.sleep(0.05)
    for step in range(1, steps + 1):
        for slot, (px, py) in enumerate(points):
            session.NotifyTouchMotion(stream, dbus.UInt32(slot), float(px + dx * step / steps),
                                      float(py + dy * step / steps))
        time.sleep(0.02)
    for slot in range(fingers):
        session.NotifyTouchUp(dbus.UInt32(slot))


print('ready', flush=True)
for line in sys.stdin:
    words = line.split()
    if words and words[0] == 'swipe':
        swipe(*[int(word) for word in words[1:]])
    else:
        for word in words:
            code = int(word)
            session.NotifyKeyboardKeycode(dbus.UInt32(abs(code)), dbus.Boolean(code > 0))
    print('ok', flush=True)
