#!/usr/bin/python3
"""The reader as a screen reader meets it, over AT-SPI.

Runs the real program on the display it is given (tests/support/on_display.sh gives each test one of its own)
with openbox, in a session bus of its own with the
accessibility bus behind it, after turning the screen-reader flag on as a screen reader does. A pyatspi client
then reads the contents tree, reads and moves through the text view, chooses a chapter, checks the names of the
side windows' controls and listens for the search count's announcement.

    tests/support/on_display.sh screen_reader_e2e.py PROGRAM SOURCE_DIR

Exit 0: passed; 1: a check failed; 77: skipped (a tool the test needs is not installed).
"""
import html
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
READER_TITLE = "The Vivode Raruvazudu, Vodiduva (Revised by Doduvi)"
SEARCH_WORD = "lantern"
INNER_TIMEOUT_S = 120
# What a control's name must not hold: an accelerator mark, or a caption's trailing colon or dots.
DECORATION = re.compile(r"&(?! )|[:.\u2026]\s*$|^\s|\s$")
# The controls whose names are checked (those shown), by AT-SPI role name.
NAMED_ROLES = {"push button", "text", "entry", "password text", "check box", "radio button", "combo box",
               "spin button", "table", "tree", "tree table", "list"}


def fail(message):
    raise AssertionError(message)


# ---------------------------------------------------------------------------------------------------------
# The outer part: a display, a private home, then the inner part in a session bus of its own.

def missing_tools():
    tools = ["openbox", "dbus-run-session", "gdbus", "xdotool", "xprop"]
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    try:
        import pyatspi  # noqa: F401  pylint: disable=import-outside-toplevel,unused-import
    except ImportError:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def stop(process):
    if process is not None and process.poll() is None:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def group_alive(leader):
    try:
        os.killpg(leader.pid, 0)
        return True
    except ProcessLookupError:
        return False


def end_group(leader, grace_s):
    """Ends what is left of the process group the leader started (its members are ours alone), after letting
    it end by itself for a while: the accessibility bus ends its own bus daemon when the session bus goes."""
    end = time.monotonic() + grace_s
    while group_alive(leader) and time.monotonic() < end:
        time.sleep(0.1)
    for signal_number in (signal.SIGTERM, signal.SIGKILL):
        if not group_alive(leader):
            break
        os.killpg(leader.pid, signal_number)
        time.sleep(0.5)
    if leader.poll() is None:
        leader.wait()


def outer(program, source_dir):
    missing = missing_tools()
    if missing:
        print("SKIP: not installed: " + ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory(prefix="vivode-screen-reader-") as root:
        # The program and its data in a folder of the test's own: it writes its results page and bookmarks there.
        app = os.path.join(root, "app")
        os.makedirs(os.path.join(app, "data"))
        shutil.copy2(program, app)
        for name in ("VivodeRaruvazudu.htm", "Search.tpl"):
            shutil.copy2(os.path.join(source_dir, "data", name), os.path.join(app, "data"))
        home = os.path.join(root, "home")
        runtime = os.path.join(root, "runtime")
        os.makedirs(home, mode=0o700)
        os.makedirs(runtime, mode=0o700)
        display = os.environ.get("DISPLAY")
        if not display:
            fail("no display: run it under tests/support/on_display.sh")
        bus_session = None
        try:
            environment = dict(os.environ)
            environment.update({
                "DISPLAY": display, "HOME": home, "XDG_RUNTIME_DIR": runtime,
                "XDG_CONFIG_HOME": os.path.join(home, "config"), "XDG_DATA_HOME": os.path.join(home, "data"),
                "XDG_CACHE_HOME": os.path.join(home, "cache"), "QT_QPA_PLATFORM": "xcb"})
            for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY",
                         "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
                environment.pop(name, None)
            # A process group of its own: the buses, and what they start on demand, end with it.
            bus_session = subprocess.Popen(
                ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
                 os.path.join(app, "VivodeReader"), source_dir], env=environment, start_new_session=True)
            try:
                return bus_session.wait(INNER_TIMEOUT_S)
            except subprocess.TimeoutExpired:
                print("FAIL: the test did not end within %d s" % INNER_TIMEOUT_S)
                return 1
        finally:
            if bus_session is not None:
                end_group(bus_session, 3 if bus_session.poll() is not None else 0)


# ---------------------------------------------------------------------------------------------------------
# The inner part, inside the session bus.

class Session:
    def __init__(self):
        import pyatspi  # pylint: disable=import-outside-toplevel
        from gi.repository import GLib  # pylint: disable=import-outside-toplevel
        self.pyatspi = pyatspi
        self.glib = GLib
        self.events = []
        self.app = None

    def pump(self, seconds):
        """Lets the AT-SPI events in for a while."""
        context = self.glib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait_for(self, what, condition, seconds=15, detail=None):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            try:
                value = condition()
            except Exception:  # pylint: disable=broad-except
                value = None  # objects come and go while windows are made
            if value:
                return value
            self.pump(0.1)
        fail("timed out waiting for " + what + ("; " + str(detail()) if detail else ""))
        return None

    def listen(self, event_type):
        def keep(event):
            try:
                source = event.source
                self.events.append((event.type, source.getRoleName(), source.name, event.detail1))
            except Exception:  # pylint: disable=broad-except
                pass  # the source is gone already
        self.pyatspi.Registry.registerEventListener(keep, event_type)

    def find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "The Vivode Raruvazudu":
                return app
        return None

    def find(self, parent, condition):
        return self.pyatspi.utils.findDescendant(parent, condition, breadth_first=True)

    def find_all(self, parent, condition):
        return self.pyatspi.utils.findAllDescendants(parent, condition)

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def focused(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_FOCUSED)

    def window(self, title):
        """The shown top-level window (frame or dialog) with that title."""
        for child in self.app:
            if child is not None and child.name == title and self.showing(child):
                return child
        return None


def keys(*names):
    """Keys as a user types them, into the window that has the keyboard."""
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def window_manager_runs():
    root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True, check=False)
    return "window id" in root.stdout


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def plain(text):
    return " ".join(text.split())


def heading_and_first_paragraph(book_html, heading):
    """The heading's text and its section's first paragraph, as the page shows them."""
    match = re.search(r">" + re.escape(heading) + r"</h[12]>.*?<p>(.*?)</p>", book_html, re.S)
    if match is None:
        fail("the book page has no heading " + heading)
    return heading, plain(html.unescape(re.sub(r"<[^>]+>", "", match.group(1))))


def chapter_titles(source_dir):
    with open(os.path.join(source_dir, "resources", "chapter_titles.txt"), encoding="cp1252") as titles:
        # The resource ends in NUL padding, as the program reads it.
        return [line.split("\0")[0].strip() for line in titles if line.split("\0")[0].strip()]


def text_of(session, accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def check_text_shows(session, text_view, book_html, heading):
    expected_heading, expected_paragraph = heading_and_first_paragraph(book_html, heading)
    session.wait_for("the text view to show " + heading,
                     lambda: plain(text_of(session, text_view)).startswith(expected_heading))
    shown = plain(text_of(session, text_view))
    if expected_paragraph not in shown:
        fail("the text view under '%s' lacks its first paragraph '%s...'" % (heading, expected_paragraph[:60]))


def check_caret_moves_by_line(session, text_view):
    text = text_view.queryText()
    line_start = session.pyatspi.TEXT_BOUNDARY_LINE_START
    before = text.caretOffset
    _, first_start, first_end = text.getTextAtOffset(before, line_start)
    keys("Down")
    session.wait_for("the caret to move on Down", lambda: text.caretOffset != before, 5)
    after = text.caretOffset
    line, second_start, _ = text.getTextAtOffset(after, line_start)
    # The next line starts where the first ends, or after the paragraph break that ends it.
    if after != second_start or second_start < first_end or text.getText(first_end, second_start).strip():
        fail("Down moved the caret from %d (line %d-%d) to %d (line from %d), not to the next line's start"
             % (before, first_start, first_end, after, second_start))
    print("Down: caret %d -> %d, on the line %r" % (before, after, line.strip()[:50]))


def check_contents_tree(session, tree, titles):
    def cells():
        return [child.name for child in tree if child is not None and child.getRoleName() != "table column header"]
    # The keyboard, as a user opens the chapters: back from the text to the tree, the root open, the
    # "Chapters" node open.
    keys("shift+Tab")
    session.wait_for("the contents tree to have the keyboard", lambda: session.focused(tree), 5)
    keys("Home", "Right")
    session.wait_for("the root node to open", lambda: "Chapters" in cells(), 5)
    type_text("Chapters")
    session.pump(0.5)
    keys("Right")
    def missing():
        shown = cells()
        return [title for title in titles if title not in shown]
    session.wait_for("the chapters in the tree", lambda: not missing(), 5,
                     lambda: "it lacks %s; it has %s" % (missing(), cells()))


def check_control_names(session, window):
    controls = session.find_all(window, lambda child: child.getRoleName() in NAMED_ROLES and session.showing(child))
    if not controls:
        fail("the window '%s' shows no controls" % window.name)
    bad = ["%s %r" % (control.getRoleName(), control.name) for control in controls
           if not control.name or DECORATION.search(control.name)]
    if bad:
        fail("controls of '%s' without a plain name: %s" % (window.name, ", ".join(bad)))
    print("%s: %s" % (window.name, ", ".join("%s %r" % (c.getRoleName(), c.name) for c in controls)))


def search_and_hear_count(session, word):
    """Searches from the search window; returns the notices that reached the listener."""
    keys("F3")
    search_window = session.wait_for("the search window", lambda: session.window("Search"))
    keyword = session.wait_for("the keyword field to have the keyboard", lambda: session.find(
        search_window, lambda child: child.getRoleName() == "text" and session.focused(child)), 5)
    keys("ctrl+a")
    type_text(word)
    session.wait_for("the keyword typed", lambda: text_of(session, keyword) == word, 5)
    session.events.clear()
    keys("Return")
    return session.wait_for("the search count announced", lambda: [
        name for kind, role, name, shown in session.events
        if kind == "object:state-changed:showing" and role == "notification" and shown == 1], 20)


def inner(program, source_dir):
    session = Session()
    pyatspi = session.pyatspi
    with open(os.path.join(source_dir, "data", "VivodeRaruvazudu.htm"), encoding="cp1252") as page:
        book_html = page.read()
    titles = chapter_titles(source_dir)

    # As a screen reader does when it starts: the flag on the accessibility bus's status object.
    for flag in ("IsEnabled", "ScreenReaderEnabled"):
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
                        "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", flag, "<true>"],
                       check=True, stdout=subprocess.DEVNULL)
    window_manager = reader = window_manager_log = None
    try:
        window_manager_log = os.path.join(os.environ["HOME"], "openbox.log")
        with open(window_manager_log, "w", encoding="utf-8") as log:
            window_manager = subprocess.Popen(["openbox"], stdout=log, stderr=subprocess.STDOUT)
        # A window mapped before the window manager runs is never activated: the reader starts after it.
        session.wait_for("the window manager", window_manager_runs, 10)
        environment = dict(os.environ, QTWEBENGINE_DISABLE_SANDBOX="1",
                           QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu --no-sandbox")
        started = time.monotonic()
        reader = subprocess.Popen([program], env=environment)
        session.listen("object:state-changed:showing")
        session.app = session.wait_for("the reader on the accessibility bus", session.find_app, 30)
        main_window = session.wait_for("the reader window", lambda: session.window(READER_TITLE), 30)
        # The keys go to the active window: the window manager activates the reader's once it is mapped.
        session.wait_for("the reader window to be active",
                         lambda: main_window.getState().contains(pyatspi.STATE_ACTIVE), 15)

        check_control_names(session, main_window)

        # Chosen by itself, as a screen reader runs: the text view, showing the start page.
        text_view = session.wait_for("the text view", lambda: session.find(
            main_window, lambda child: child.name == "Book text" and session.showing(child)))
        if "Text" not in pyatspi.utils.listInterfaces(text_view):
            fail("the text view offers no Text interface")
        check_text_shows(session, text_view, book_html, "The Vivode Raruvazudu")
        print("text view ready %.1f s after start" % (time.monotonic() - started))

        if not text_view.queryComponent().grabFocus():
            fail("the text view takes no focus")
        session.wait_for("the text view to have the keyboard", lambda: session.focused(text_view), 5)
        check_caret_moves_by_line(session, text_view)

        tree = session.find(main_window, lambda child: child.getRoleName() == "tree" and child.name == "Contents")
        if tree is None:
            fail("no contents tree named 'Contents'")
        check_contents_tree(session, tree, titles)

        # Another chapter, chosen with the keyboard: its text, with the keyboard in it.
        type_text(titles[1][:2])
        session.wait_for("the tree at " + titles[1], lambda: session.find(
            tree, lambda child: child.name == titles[1] and child.getState().contains(pyatspi.STATE_SELECTED)), 5)
        keys("Return")
        check_text_shows(session, text_view, book_html, titles[1])
        session.wait_for("the keyboard in the text after Return", lambda: session.focused(text_view), 5)

        # Find in the text: the find bar's controls, its clear button too (shown once something is typed).
        keys("ctrl+f")
        find_text = session.wait_for("the find bar", lambda: session.find(
            main_window, lambda child: child.name == "Find in the page" and session.focused(child)), 5)
        type_text("river")
        session.wait_for("the find text typed", lambda: text_of(session, find_text) == "river", 5)
        check_control_names(session, main_window)
        keys("Escape")

        # The search window's controls, then its count, told as a notification. The second search finds the
        # same count in the panel already shown: only the announcement itself can tell it again.
        keys("F3")
        check_control_names(session, session.wait_for("the search window", lambda: session.window("Search")))
        keys("Escape")
        session.wait_for("the search window to close", lambda: session.window("Search") is None, 5)
        for attempt in ("first", "second"):
            told = search_and_hear_count(session, SEARCH_WORD)
            # The count as the results page says it, read from the page (its content is open to screen
            # readers while one runs).
            page_count = session.wait_for("the results page's count", lambda: session.find(
                main_window, lambda child: re.match(r"\d+ line\(s\) found for", child.name or "")), 10)
            expected = page_count.name.split(" for")[0]
            if expected not in told:
                fail("the %s search told %s; the results page says '%s'" % (attempt, told, page_count.name))
            print("%s search told: %s" % (attempt, told))
            session.wait_for("the search window to close", lambda: session.window("Search") is None, 10)

        keys("ctrl+b")
        check_control_names(session, session.wait_for("the bookmark window", lambda: session.window("Manage Bookmarks")))
        print("all checks passed in %.1f s" % (time.monotonic() - started))
        return 0
    except AssertionError as error:
        print("FAIL: %s" % error)
        if window_manager is not None and window_manager.poll() is not None:
            print("openbox had ended, with exit status %d" % window_manager.returncode)
        if window_manager_log is not None:
            with open(window_manager_log, encoding="utf-8", errors="replace") as log:
                print("openbox said: %s" % log.read().strip())
        if reader is not None and reader.poll() is not None:
            print("the reader had ended, with exit status %d" % reader.returncode)
        desktop = pyatspi.Registry.getDesktop(0)
        print("applications on the accessibility bus: %s" % [app.name for app in desktop if app is not None])
        return 1
    finally:
        stop(reader)
        stop(window_manager)


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inner":
        return inner(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    try:
        return outer(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))
    except AssertionError as error:
        print("FAIL: %s" % error)
        return 1


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
