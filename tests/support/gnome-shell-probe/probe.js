// Loaded only into the tests' own headless GNOME Shell (tests/support/desktop_session.py):
// answers on the session bus what the shell knows of its windows and its environment, and puts
// the pointer where the test asks. The session puts the imports of the shell's module system
// before it and the extension's entry point after it (GNOME 43 and 44 load scripts, 45 and
// later ES modules): the names it uses are Clutter, Gio, GLib, Shell and Main.

const PROBE_XML = `<node>
  <interface name="example.calvenor.ZelkTest">
    <method name="Windows"><arg type="s" direction="out"/></method>
    <method name="Getenv">
      <arg type="s" direction="in"/><arg type="s" direction="out"/>
    </method>
    <method name="Activate">
      <arg type="i" direction="in"/><arg type="b" direction="out"/>
    </method>
    <method name="Close">
      <arg type="i" direction="in"/><arg type="b" direction="out"/>
    </method>
    <method name="WarpPointer">
      <arg type="i" direction="in"/><arg type="i" direction="in"/>
    </method>
    <method name="PointerEvents">
      <arg type="s" direction="out"/>
    </method>
    <method name="ActorAt">
      <arg type="i" direction="in"/><arg type="i" direction="in"/><arg type="s" direction="out"/>
    </method>
    <method name="Pointer">
      <arg type="i" direction="out"/><arg type="i" direction="out"/>
    </method>
    <method name="Launch">
      <arg type="s" direction="in"/><arg type="b" direction="out"/>
    </method>
  </interface>
</node>`;

class Probe {
    constructor() {
        // What the shell has done with the pointer's buttons on a frame: the window moves
        // (grabs) a press on a title bar began and its release ended.
        this._events = {grabsBegun: 0, grabsEnded: 0};
        this._signals = [
            [global.display, global.display.connect('grab-op-begin', () => this._events.grabsBegun++)],
            [global.display, global.display.connect('grab-op-end', () => this._events.grabsEnded++)],
        ];
    }

    destroy() {
        this._signals.forEach(([object, id]) => object.disconnect(id));
    }

    // What takes a click at a place of the screen: the actor there and its parents.
    ActorAt(x, y) {
        const names = [];
        const at = global.stage.get_actor_at_pos(Clutter.PickMode.REACTIVE, x, y);
        for (let actor = at; actor; actor = actor.get_parent())
            names.push(`${actor.constructor.name}${actor.name ? ` ${actor.name}` : ''}`);
        return names.join(' < ');
    }

    Pointer() {
        const [x, y] = global.get_pointer();
        return [x, y];
    }

    PointerEvents() {
        return JSON.stringify(this._events);
    }

    Windows() {
        const tracker = Shell.WindowTracker.get_default();
        return JSON.stringify(global.get_window_actors().map((actor, stack) => {
            const w = actor.meta_window;
            const frame = w.get_frame_rect();
            const app = tracker.get_window_app(w);
            return {
                pid: w.get_pid(),
                title: w.get_title(),
                x11: w.get_client_type() === 1,
                app: app ? app.get_id() : null,
                decorated: w.decorated,
                canMaximize: w.can_maximize(),
                canMinimize: w.can_minimize(),
                resizeable: w.resizeable,
                maximized: w.get_maximized(),
                focused: w.has_focus(),
                stack,
                transientFor: w.get_transient_for() ? w.get_transient_for().get_title() : null,
                // Shown in full: its map animation (growing, fading in) is over.
                settled: actor.opacity === 255 && actor.scale_x === 1 && actor.scale_y === 1,
                frame: [frame.x, frame.y, frame.width, frame.height],
            };
        }));
    }

    Activate(pid) {
        return this._withWindowOf(pid, window => window.activate(global.get_current_time()));
    }

    // As the frame's close button does.
    Close(pid) {
        return this._withWindowOf(pid, window => window.delete(global.get_current_time()));
    }

    // Acts on the window of the process, if it has one, and says whether it had.
    _withWindowOf(pid, action) {
        const actor = global.get_window_actors().find(a => a.meta_window.get_pid() === pid);
        if (actor)
            action(actor.meta_window);
        return actor !== undefined;
    }

    // Starts a program from its desktop entry, as a click in the app grid does: with the
    // launch's activation token (startup notification) in its environment.
    Launch(id) {
        const app = Shell.AppSystem.get_default().lookup_app(id);
        if (app)
            app.open_new_window(-1);
        return app !== null;
    }

    Getenv(name) {
        return GLib.getenv(name) || '';
    }

    WarpPointer(x, y) {
        Clutter.get_default_backend().get_default_seat().warp_pointer(x, y);
    }
}

class ProbeExtension {
    enable() {
        // The shell starts in its overview; the stage wants the desktop, as after a first click.
        if (Main.layoutManager._startingUp)
            this._startup = Main.layoutManager.connect('startup-complete', () => Main.overview.hide());
        else
            Main.overview.hide();
        this._probe = new Probe();
        this._object = Gio.DBusExportedObject.wrapJSObject(PROBE_XML, this._probe);
        this._object.export(Gio.DBus.session, '/example/calvenor/ZelkTest');
        this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'example.calvenor.ZelkTest',
            Gio.BusNameOwnerFlags.NONE, null, null);
    }

    disable() {
        if (this._startup)
            Main.layoutManager.disconnect(this._startup);
        Gio.bus_unown_name(this._name);
        this._object.unexport();
        this._probe.destroy();
    }
}
