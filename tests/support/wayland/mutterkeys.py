# Keys for tests on mutter and gnome-shell, as from a keyboard: mutter's remote-desktop
# D-Bus interface. Reads lines of evdev key codes from standard input, a positive code
# pressing the key and a negative one releasing it ("56 15 -15 -56" is Alt+Tab), and
# answers each line with "ok". Says "ready" when it may be used.
import sys

import dbus

bus = dbus.SessionBus()
service = 'org.gnome.Mutter.RemoteDesktop'
# Started once the compositor owns the service's name on the bus (the session waits for it),
# so the first call is answered, but not always within D-Bus's default 25 s: gnome-shell
# still starting on a busy machine serves its bus late. The answer is what the session waits
# for, up to the same bound as its own.
CALL_TIMEOUT = 60
desktop = bus.get_object(service, '/org/gnome/Mutter/RemoteDesktop')
path = desktop.CreateSession(dbus_interface='org.gnome.Mutter.RemoteDesktop', timeout=CALL_TIMEOUT)
session = dbus.Interface(bus.get_object(service, path), 'org.gnome.Mutter.RemoteDesktop.Session')
session.Start(timeout=CALL_TIMEOUT)
# mutter makes the virtual keyboard with the first key; a Shift now gives the seat its
# keyboard before any program starts, so programs have one from their start.
session.NotifyKeyboardKeycode(dbus.UInt32(42), True)
session.NotifyKeyboardKeycode(dbus.UInt32(42), False)
print('ready', flush=True)
for line in sys.stdin:
    for word in line.split():
        code = int(word)
        session.NotifyKeyboardKeycode(dbus.UInt32(abs(code)), dbus.Boolean(code > 0))
    print('ok', flush=True)
