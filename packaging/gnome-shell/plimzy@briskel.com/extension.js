/* exported init */
// Holds the shell's finger gestures while Plimzy plays: a toddler's flat hand on a touchpad
// or a touch screen is three fingers, and the shell answers three fingers by opening the
// overview, switching workspace or application, and a drag down from the top edge by taking
// the focused window out of full screen. No Wayland request turns these off, and they ignore
// the keyboard-shortcuts inhibitor, so this extension does it, only while a Plimzy window has
// the focus and is full screen, and gives each gesture back as the shell last wanted it the
// moment that ends (focus elsewhere, the toy ended or crashed, the extension disabled).
//
// The gestures are private objects of the shell. Every access is guarded: where one is
// missing (another shell version) nothing is held at all, and the toy, which reads Ready over
// D-Bus, tells the parent the touch screen is not locked.
const { Gio } = imports.gi;
const Main = imports.ui.main;

// The toy's window class: its Wayland app id, and its X11 WM_CLASS.
const PLAY_WINDOW_CLASSES = ['com.briskel.plimzy', 'Plimzy'];

const STATUS_PATH = '/com/briskel/Plimzy/TouchLock';
const STATUS_XML = `<node>
  <interface name="com.briskel.Plimzy.TouchLock">
    <property name="Ready" type="b" access="read"/>
  </interface>
</node>`;

function guarded(what, fallback) {
    try {
        return what();
    } catch (e) {
        return fallback;
    }
}

// The accessor of `enabled` on the object's class, wherever it sits up the prototype chain.
function enabledAccessor(target) {
    // Reading it once makes GJS define it on the class of a C object.
    if (typeof target.enabled !== 'boolean')
        return null;
    for (let proto = Object.getPrototypeOf(target); proto; proto = Object.getPrototypeOf(proto)) {
        const descriptor = Object.getOwnPropertyDescriptor(proto, 'enabled');
        if (descriptor)
            return descriptor.get && descriptor.set ? descriptor : null;
    }
    return null;
}

// One gesture's `enabled` switch. While held, the gesture is off and whatever the shell writes
// to the switch (its in-fullscreen-changed handler turns the edge drag on, the workspace
// animation turns its tracker back on) is kept as the shell's wish instead of acting; let go,
// the switch gets that wish.
class HeldSwitch {
    constructor(target, accessor) {
        this._target = target;
        this._accessor = accessor;
        this._wish = null;
    }

    get held() {
        return this._wish !== null;
    }

    hold() {
        if (this.held)
            return;
        const { get, set } = this._accessor;
        const target = this._target;
        this._wish = get.call(target);
        Object.defineProperty(target, 'enabled', {
            configurable: true,
            get: () => get.call(target),
            set: wish => {
                this._wish = Boolean(wish);
            },
        });
        set.call(target, false);
    }

    release() {
        if (!this.held)
            return;
        const wish = this._wish;
        this._wish = null;
        delete this._target.enabled;
        this._accessor.set.call(this._target, wish);
    }
}

// The four gestures, or null when any of them is not where this shell version keeps it.
function findSwitches() {
    const targets = [
        guarded(() => Main.overview._swipeTracker, null),
        guarded(() => Main.wm._workspaceAnimation._swipeTracker, null),
        guarded(() => global.stage.get_action('app-switch'), null),
        guarded(() => global.stage.get_action('unfullscreen'), null),
    ];
    const switches = [];
    for (const target of targets) {
        const accessor = target ? guarded(() => enabledAccessor(target), null) : null;
        if (!accessor)
            return null;
        switches.push(new HeldSwitch(target, accessor));
    }
    return switches;
}

function isPlayWindow(window) {
    return guarded(() => PLAY_WINDOW_CLASSES.includes(window.get_wm_class()) && window.is_fullscreen(),
        false);
}

class TouchLock {
    constructor() {
        this._switches = null;
        this._connections = [];
        this._windowConnection = null;
        this._status = null;
    }

    enable() {
        this._switches = findSwitches();
        this._connect(global.display, 'notify::focus-window', () => this._followFocus());
        this._connect(global.display, 'in-fullscreen-changed', () => this._update());
        this._export();
        this._followFocus();
    }

    disable() {
        this._release();
        this._unfollowWindow();
        for (const [object, id] of this._connections)
            guarded(() => object.disconnect(id));
        this._connections = [];
        if (this._status)
            guarded(() => this._status.unexport());
        this._status = null;
        this._switches = null;
    }

    get Ready() {
        return this._switches !== null;
    }

    _connect(object, signal, handler) {
        const id = guarded(() => object.connect(signal, () => guarded(handler)), null);
        if (id !== null)
            this._connections.push([object, id]);
    }

    _export() {
        this._status = guarded(() => {
            const status = Gio.DBusExportedObject.wrapJSObject(STATUS_XML, this);
            status.export(Gio.DBus.session, STATUS_PATH);
            return status;
        }, null);
    }

    // The focused window's own full-screen changes count too, not only the monitor's.
    _followFocus() {
        this._unfollowWindow();
        const window = guarded(() => global.display.focus_window, null);
        if (window) {
            const id = guarded(() => window.connect('notify::fullscreen', () => guarded(() => this._update())), null);
            if (id !== null)
                this._windowConnection = [window, id];
        }
        this._update();
    }

    _unfollowWindow() {
        if (this._windowConnection) {
            const [window, id] = this._windowConnection;
            guarded(() => window.disconnect(id));
        }
        this._windowConnection = null;
    }

    _update() {
        const window = guarded(() => global.display.focus_window, null);
        if (window && isPlayWindow(window))
            this._hold();
        else
            this._release();
    }

    _hold() {
        for (const held of this._switches ?? [])
            guarded(() => held.hold());
    }

    _release() {
        for (const held of this._switches ?? [])
            guarded(() => held.release());
    }
}

function init() {
    return new TouchLock();
}
