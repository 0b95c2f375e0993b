# Keys for tests on mutter and gnome-shell, as from a keyboard: mutter's remote-desktop
# D-Bus interface. Reads lines of evdev key codes from standard input, a positive code
# pressing the key and a negative one releasing it ("56 15 -15 -56" is Alt+Tab), and
# answers each line with "ok". Says "ready" when it may be used.
import sys
import time

import dbus

bus = dbus.SessionBus()
service = 'org.gnome.Mutter.RemoteDesktop'
# The compositor's socket comes before its D-Bus services (gnome-shell's a while later).
for attempt in range(100):
    try:
        desktop = bus.get_object(service, '/org/gnome/Mutter/RemoteDesktop')
        path = desktop.CreateSession(dbus_interface='org.gnome.Mutter.RemoteDesktop')
        break
    except dbus.exceptions.DBusException:
        if attempt == 99:
            raise
        time.sleep(0.2)
session = dbus.Interface(bus.get_object(service, path), 'org.gnome.Mutter.RemoteDesktop.Session')
session.Start()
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
