"""A browser's automation socket: numbered commands, each answered by its
number, with events coming between the answers. Shared by the DevTools
(Chromium) and WebDriver BiDi (Firefox) drivers, which differ only in how
an event and an error look."""
import json
import time

import websocket


class CommandChannel:
    """Mixed into a driver that has `socket`, `next_id` and `events`, and
    says what an event is (`_is_event`) and what an answer's error is
    (`_error`, an exception or None)."""

    def send(self, method, **params):
        """Sends a command and returns its result; events seen meanwhile are kept."""
        self.next_id += 1
        ident = self.next_id
        self.socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == ident:
                error = self._error(method, message)
                if error is not None:
                    raise error
                return message.get("result", {})
            if self._is_event(message):
                self.events.append(message)

    def pump(self, seconds):
        """Keeps the events that come within the time."""
        deadline = time.monotonic() + seconds
        self.socket.settimeout(0.05)
        try:
            while time.monotonic() < deadline:
                try:
                    message = json.loads(self.socket.recv())
                except websocket.WebSocketTimeoutException:
                    continue
                if self._is_event(message):
                    self.events.append(message)
        finally:
            self.socket.settimeout(60)
