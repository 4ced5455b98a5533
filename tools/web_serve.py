"""Serves the browser build from a folder on one address, as a web host would: a file's gzip
copy (FILE.gz, made by the build) when the browser accepts gzip, the types a browser needs,
and the service worker never from a stale cache.

usage: web_serve.py FOLDER [--bind ADDR] [--port N]
"""
import email.utils
import functools
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".data": "application/octet-stream",
         ".js": "text/javascript", ".html": "text/html; charset=utf-8", ".png": "image/png", ".txt": "text/plain"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    quiet = False
    offline = False  # a test's switch: every request fails as with no network
    sent = 0         # bytes of file bodies sent, for measurements

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        gz = path + ".gz"
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if not (wants_gzip and os.path.isfile(gz) and os.path.isfile(path)):
            return super().send_head()
        f = open(gz, "rb")
        st = os.fstat(f.fileno())
        # A browser checking a copy it has gets a bodyless answer when the file is unchanged.
        since = self.headers.get("If-Modified-Since")
        if since:
            try:
                if int(st.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                    f.close()
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, IndexError, OverflowError):
                pass
        size = st.st_size
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(size))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Last-Modified", self.date_time_string(int(st.st_mtime)))
        self.end_headers()
        return f

    def copyfile(self, source, outputfile):
        data = source.read()
        type(self).sent += len(data)
        outputfile.write(data)

    def end_headers(self):
        if self.path.split("?")[0].endswith("sw.js"):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def handle_one_request(self):
        if self.offline:
            # Read nothing, answer nothing: the connection just closes.
            self.close_connection = True
            return
        super().handle_one_request()

    def log_message(self, *args):
        if not self.quiet:
            super().log_message(*args)


def make_server(folder, bind="127.0.0.1", port=8080, quiet=False):
    handler = type("SiteHandler", (Handler,), {"quiet": quiet})
    return http.server.ThreadingHTTPServer((bind, port), functools.partial(handler, directory=folder)), handler


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        print(__doc__)
        return 2
    folder, bind, port = args[0], "127.0.0.1", 8080
    if "--bind" in args:
        bind = args[args.index("--bind") + 1]
    if "--port" in args:
        port = int(args[args.index("--port") + 1])
    server, _ = make_server(folder, bind, port)
    print(f"serving {folder} on http://{bind}:{port}/ (gzip where the browser asks; Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
