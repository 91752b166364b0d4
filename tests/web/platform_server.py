# SPDX-License-Identifier: MIT
"""The test platform's server: the platform's folder, as browser.Server serves it, and what the platform's SCORM
runtime sends it, kept as a learning platform's server keeps it. Every commit is a POST of the whole data model as
JSON to /commit/SESSION; the server keeps each one under its session, in order, and answers as a platform that
stored it. It takes no more than it can keep (a commit of 1 MiB at most, 1000 in all) and stops by itself after ten
minutes, however a test ends."""
import json
import threading

from browser import QuietHandler, Server

COMMIT_PATH = '/commit/'
MOST_BYTES = 1 << 20
MOST_COMMITS = 1000
LIFETIME_SECONDS = 600


class CommitHandler(QuietHandler):
    def do_POST(self):
        session = self.path[len(COMMIT_PATH):] if self.path.startswith(COMMIT_PATH) else ''
        try:
            length = int(self.headers.get('Content-Length', ''))
        except ValueError:
            length = -1
        commits = self.server.commits
        if not session.isalnum():
            self.send_error(404)
            return
        if not 0 <= length <= MOST_BYTES or sum(map(len, commits.values())) >= MOST_COMMITS:
            self.send_error(413)
            return
        try:
            data = json.loads(self.rfile.read(length).decode('utf-8'))
        except ValueError:
            self.send_error(400)
            return
        with self.server.lock:
            commits.setdefault(session, []).append(data)
        answer = json.dumps({'result': True, 'errorCode': 0}).encode()
        self.send_response(200)
        self.send_header('Content-Type', 'application/json')
        self.send_header('Content-Length', str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)


class PlatformServer(Server):
    def __init__(self, folder):
        super().__init__(folder, revalidate=True, handler_class=CommitHandler)
        self.httpd.commits = {}
        self.httpd.lock = threading.Lock()
        self.stopping = threading.Lock()
        self.stopped = False
        self.deadline = threading.Timer(LIFETIME_SECONDS, self.stop)
        self.deadline.daemon = True
        self.deadline.start()

    def stop(self):
        with self.stopping:
            if self.stopped:
                return
            self.stopped = True
        self.deadline.cancel()
        super().stop()

    def commits(self, session):
        """The data models committed in the session so far, in order, each as the runtime sent it."""
        with self.httpd.lock:
            return list(self.httpd.commits.get(session, []))
