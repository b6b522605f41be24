# SPDX-License-Identifier: GPL-3.0-or-later
"""A throw-away HTTPS rates service on 127.0.0.1, for the end-to-end tests and the benchmarks that drive the
real window: the calculator's test shell reads its address from VANTREL_TEST_RATES_BASE and trusts its
certificate through VANTREL_TEST_RATES_CERTIFICATE."""
import http.server
import json
import os
import ssl
import subprocess
import threading

RATES = {'amount': 1.0, 'base': 'USD', 'date': '2026-12-15', 'rates': {'EUR': 0.5, 'JPY': 150.0}}


class RatesService:
    """A throw-away HTTPS service on 127.0.0.1 that answers /latest?from=USD."""

    def __init__(self, folder):
        self.certificate = os.path.join(folder, 'rates.pem')
        key = os.path.join(folder, 'rates.key')
        subprocess.run(['openssl', 'req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj',
                        '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1', '-keyout', key, '-out',
                        self.certificate], check=True, capture_output=True)
        self.requests = []
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                service.requests.append(self.path)
                body = json.dumps(RATES).encode()
                self.send_response(200)
                self.send_header('Content-Type', 'application/json')
                self.send_header('Content-Length', str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.HTTPServer(('127.0.0.1', 0), Handler)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(self.certificate, key)
        self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.base = f'https://127.0.0.1:{self.server.server_address[1]}'
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
